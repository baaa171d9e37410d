#pragma once

#include <string>
#include <type_traits>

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

/// What the parts above the core change in a copy of a view, beyond the core's own components
/// and the sounds and stand-ins of every action. The copy is made harmless and kept still by the
/// functions above; each part does the same for its own.
class ViewCopying {
 public:
  virtual ~ViewCopying() = default;

  /// Nothing it plays can be heard.
  virtual void Silence(SceneObject& /*copy*/) const {}
  /// Nothing it moves lies outside the copy.
  virtual void KeepToItself(SceneObject& /*copy*/) const {}
  virtual void FreezeProgress(SceneObject& /*copy*/) const {}
  /// The loops of `source` that a copy at rest winds back to their start.
  virtual void AddLoops(const SceneObject& /*source*/, List<Sequence>& /*loops*/) const {}
};

bool IsWithin(const SceneObject& object, const SceneObject& top);

/// A muted source keeps time, which loops that wait for a sound to end rely on.
Ref<SoundSource> AddMutedSource(SceneObject& holder, const ClipRef& clip);
void ReplaceWithMuted(List<Ref<SoundSource>>& sources, SceneObject& holder);

/// Gives the copy something unseen to move in place of each part that belongs to another view.
template <class T>
void StandInForOutsiders(List<Ref<T>>& parts, SceneObject& copy) {
  const auto addStandIn = [&] {
    const auto standIn = copy.AddChild("StandIn");
    standIn->Hide();
    return standIn->AddChild("Part");
  };
  for (Ref<T>& part : parts) {
    if (!part) continue;
    if constexpr (std::is_same_v<T, SceneObject>) {
      if (!IsWithin(*part, copy)) part = addStandIn()->AddCopyOf(*part);
    } else {
      if (!IsWithin(part->Object(), copy)) part = addStandIn()->template Add<T>();
    }
  }
}

/// A shown copy of a picture template, in the middle of `parent`.
Ref<SceneObject> AddPicture(SceneObject& parent, const SceneObject& look, std::string name,
                            Vec2 size);

}  // namespace game
