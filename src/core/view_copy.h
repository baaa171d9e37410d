#pragma once

#include <string>

#include "core/vocabulary.h"
#include "engine/ui/sorting.h"

namespace game {

/// A live copy of a view, or of a part of one, in the middle of `holder` and drawn on `layer` with
/// orders below 10. Its loops and particles run, but it makes no sound, takes no tap and moves
/// nothing outside itself. The holder must be inactive, so that none of it runs before that is so.
Ref<SceneObject> AddHarmlessCopy(SceneObject& holder, const SceneObject& view, SortingLayer layer);

/// Makes a copy keep what it shows now, whatever the player does afterwards.
void FreezeProgress(SceneObject& copy);

/// A copy of `source` as it is before its own loops and `otherLoops` have moved anything. Taken in
/// mid-flight, it would keep a clue's lit lamp lit for ever. The original plays on undisturbed.
Ref<SceneObject> AddCopyAtRest(SceneObject& holder, const SceneObject& source,
                               List<Sequence> otherLoops = {});

/// Every canvas, particle system and sprite mask on and below the object.
void MoveToLayer(const SceneObject& object, SortingLayer layer);

/// A shown copy of a picture template, in the middle of `parent`.
Ref<SceneObject> AddPicture(SceneObject& parent, const SceneObject& look, std::string name,
                            Vec2 size);

}  // namespace game
