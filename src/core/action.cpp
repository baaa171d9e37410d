/*
 * Holds what storyboards share: checking that the scene handed over enough elements, remembering
 * and restoring poses, swapping images, preparing sounds and reporting the end. The lists are
 * matched by position, so a start pose belongs to the transform with the same index, and poses
 * must be there before anything is put back.
 */
#include "core/action.h"

#include <algorithm>

#include "core/picture_rules.h"
#include "core/providers.h"
#include "core/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

void Action::Describe(Fields& fields) {
  fields("images", images)("canvasGroups", canvasGroups)("objects", objects);
  fields("transforms", transforms)("startPositions", startPositions)("startScales", startScales);
  fields("paths", paths)("pathDuration", pathDuration);
  fields("particles", particles)("audios", audios)("ses", ses);
}

void Action::Validate(Complaints& complaints) const {
  const auto check = [&](std::string_view list, int given, int needed) {
    if (given >= needed) return;
    complaints.push_back(fmt::format("it needs {} in `{}` and has {}", needed, list, given));
  };
  const ElementCounts needs = Needs();
  check("images", images.Count(), needs.images);
  check("canvasGroups", canvasGroups.Count(), needs.canvasGroups);
  check("transforms", transforms.Count(), needs.transforms);
  check("paths", paths.Count(), needs.paths);
  check("objects", objects.Count(), needs.objects);
  // Either list will do, because the Ready methods make a source from each clip: two clips and no
  // sources meet a need for two sounds.
  check("audios", std::max(audios.Count(), ses.Count()), needs.sounds);
}

void Action::Complete() const {
  // A copy, since the callback may well start this action again and assign a new one.
  if (const OnCompleteDelegate callback = onComplete) callback();
}

// Appends, so the indices match those of `transforms` only if both pose lists were empty before. A
// second call leaves the first poses in force.
void Action::RecordStartPoses() {
  for (const auto& transform : transforms) {
    startPositions.push_back(transform->Position());
    startScales.push_back(transform->scale);
  }
}

void Action::PutBack(int transform) const {
  transforms[transform]->SetPosition(startPositions[transform]);
}

void Action::PutBackAndRescale(int transform) const {
  PutBack(transform);
  transforms[transform]->scale = startScales[transform];
}

void Action::SwapImages(Sequence& story, float seconds) {
  DisableSupplementsManager();
  for (const auto& image : images) {
    const float alpha = image->color.a;
    // An alpha of 0 fades to 1 and 1 fades to 0. An image caught halfway, say at 0.4, is left out,
    // since it has no clear opposite.
    if (alpha == 0 || alpha == 1) story.With(FadeTo(image, 1 - alpha, seconds).Linear());
  }
}

void Action::ReadySharedSounds() {
  if (!ses.empty()) return;
  for (const ClipRef& clip : audios) ses.push_back(AddEffectSource(clip));
}

// Sources are made on the first call only, while the mute is set again on every call, so call this
// before each playing to pick up a changed switch.
void Action::ReadyOwnSounds() {
  if (ses.empty()) {
    for (const ClipRef& clip : audios) ses.push_back(AddEffectSource(clip, Object()));
  }
  for (const auto& source : ses) source->muted = !AreEffectsOn();
}

// Asks every provider of picture rules about each image, as the action does not know which of them
// governs it.
void Action::SwitchSupplementsManagers(bool on) {
  for (const auto& image : images) {
    const SceneObject& picture = image->Object();
    ForEachProvider<PictureRules>([&](const PictureRules& rules) { rules.Hold(picture, on); });
  }
}

}  // namespace game
