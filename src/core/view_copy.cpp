/*
 * Makes copies of views that can run inside another holder without disturbing the game.
 * AddHarmlessCopy takes the copy with its loops at their start, then mutes it, replaces what it
 * would move elsewhere, cuts it off from taps and fits it into its holder's drawing order. These
 * steps work on the copy in place; the source is changed only around the moment of copying, when
 * its loops are wound back and then restored. Each ViewCopying provider is called alongside the
 * core's own steps to treat its own parts.
 */
#include "core/view_copy.h"

#include <algorithm>

#include "core/action.h"
#include "core/anchor_presets.h"
#include "core/particle_manager.h"
#include "core/providers.h"
#include "core/touch_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace game {
namespace {

/// A view has this many orders to itself, from its canvas's up.
constexpr int kOrdersOfAView = 10;

void Silence(SceneObject& copy) {
  for (const auto& source : copy.AllInTree<SoundSource>()) source->muted = true;
  for (const auto& action : copy.AllInTree<Action>()) {
    // An action may refer to sources outside the copy, which the loop above does not reach.
    // Replacing them keeps the originals audible while the copy uses muted ones.
    ReplaceWithMuted(action->ses, action->Object());
    // One that was never made ready would add sources that can be heard.
    if (!action->ses.empty()) continue;
    for (const ClipRef& clip : action->audios) {
      action->ses.push_back(AddMutedSource(action->Object(), clip));
    }
  }
  ForEachProvider<ViewCopying>([&](const ViewCopying& part) { part.Silence(copy); });
}

void KeepToItself(SceneObject& copy) {
  for (const auto& action : copy.AllInTree<Action>()) {
    StandInForOutsiders(action->images, copy);
    StandInForOutsiders(action->canvasGroups, copy);
    StandInForOutsiders(action->particles, copy);
    if (action->PlaysInACopy()) StandInForOutsiders(action->transforms, copy);
  }
  ForEachProvider<ViewCopying>([&](const ViewCopying& part) { part.KeepToItself(copy); });
  for (const auto& manager : copy.AllInTree<ParticleManager>()) {
    StandInForOutsiders(manager->particles, copy);
  }
}

void TakeNoTaps(SceneObject& copy) {
  copy.GetOrAdd<CanvasGroup>()->blocksHits = false;
  for (const auto& region : copy.AllInTree<TouchManager>()) {
    // Looks at where the copy now hangs: outside the game root it clears any tint and labels that
    // were copied along.
    region->DebugTouch();
    region->SetEnabled(false);
  }
}

/// The copy becomes part of its holder's canvas, and what stood in front of the view still does.
void RestackFrom(int viewOrder, const SceneObject& copy) {
  // Shifts orders to count from the view's own and clamps them to 1 to 9. For a view at 20, an
  // order of 23 becomes 3, 20 becomes 1 and 35 becomes 9.
  const auto restack = [&](int& order) {
    order = std::clamp(order - viewOrder, 1, kOrdersOfAView - 1);
  };
  for (const auto& canvas : copy.AllInTree<Canvas>()) restack(canvas->order);
  for (const auto& visual : copy.AllInTree<SortedVisual>()) restack(visual->order);
  // The range from 0 to 10 encloses every order that the clamp can give, so the masks still cover
  // the visuals of the copy.
  for (const auto& mask : copy.AllInTree<SpriteMask>()) {
    mask->backOrder = 0;
    mask->frontOrder = kOrdersOfAView;
  }
  // Comes after the loop over all canvases, which would otherwise raise this order to at least 1.
  if (const auto canvas = copy.Get<Canvas>()) {
    canvas->ownSorting = false;
    canvas->order = 0;
  }
}

void Centre(SceneObject& copy, Vec2 size) {
  SetAnchor(copy, AnchorPresets::MiddleCenter);
  copy.size = size;
}

}  // namespace

// An object counts as within itself. The search climbs the parents and ends with false at a root.
bool IsWithin(const SceneObject& object, const SceneObject& top) {
  return &object == &top || (object.Parent() && IsWithin(*object.Parent(), top));
}

Ref<SoundSource> AddMutedSource(SceneObject& holder, const ClipRef& clip) {
  const auto source = holder.Add<SoundSource>();
  source->clip = clip;
  source->muted = true;
  return source;
}

void ReplaceWithMuted(List<Ref<SoundSource>>& sources, SceneObject& holder) {
  for (auto& source : sources) {
    // Empty entries stay empty, so the positions in the list do not shift.
    if (source) source = AddMutedSource(holder, source->clip);
  }
}

Ref<SceneObject> AddHarmlessCopy(SceneObject& holder, const SceneObject& view, SortingLayer layer) {
  const auto copy = AddCopyAtRest(holder, view);
  Centre(*copy, view.Size());
  copy->Show();

  Silence(*copy);
  KeepToItself(*copy);
  TakeNoTaps(*copy);
  // Taken from the original, since the copy already hangs under another holder. Without a canvas
  // the orders count from 0.
  const auto canvas = view.Nearest<Canvas>();
  RestackFrom(canvas ? canvas->order : 0, *copy);
  MoveToLayer(*copy, layer);
  return copy;
}

void FreezeProgress(SceneObject& copy) {
  ForEachProvider<ViewCopying>([&](const ViewCopying& part) { part.FreezeProgress(copy); });
}

Ref<SceneObject> AddCopyAtRest(SceneObject& holder, const SceneObject& source,
                               List<Sequence> otherLoops) {
  ForEachProvider<ViewCopying>([&](const ViewCopying& part) { part.AddLoops(source, otherLoops); });

  // Winding back, copying and restoring happen in one go, so the source's loops stand at their
  // start only during the copy.
  for (Sequence& loop : otherLoops) loop.ShowStart();
  const auto copy = holder.AddCopyOf(source);
  for (Sequence& loop : otherLoops) loop.ShowPresent();
  return copy;
}

void MoveToLayer(const SceneObject& object, SortingLayer layer) {
  for (const auto& canvas : object.AllInTree<Canvas>()) canvas->layer = layer;
  for (const auto& visual : object.AllInTree<SortedVisual>()) visual->layer = layer;
  for (const auto& mask : object.AllInTree<SpriteMask>())
    mask->backLayer = mask->frontLayer = layer;
}

Ref<SceneObject> AddPicture(SceneObject& parent, const SceneObject& look, std::string name,
                            Vec2 size) {
  const auto picture = parent.AddCopyOf(look);
  picture->name = std::move(name);
  Centre(*picture, size);
  picture->Show();
  return picture;
}

}  // namespace game
