/*
 * Makes the small steps that storyboards are put together from. Making a cue changes nothing yet:
 * it keeps its targets and values, and acts each time the sequence reaches it. CanvasGroupOf is
 * different, as it may add a component the moment it is called.
 */
#include "actions/families/steps.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

Cue Show(const Ref<SceneObject>& object) {
  return [object] { object->Show(); };
}

Cue Hide(const Ref<SceneObject>& object) {
  return [object] { object->Hide(); };
}

Cue Tint(List<Ref<Image>> images, Color color) {
  // The cue owns its list, so a later change to the caller's list does not alter which pictures
  // are tinted.
  return [images = std::move(images), color] {
    for (const auto& image : images) image->color = color;
  };
}

Cue Vanish(List<Ref<Image>> images) { return Tint(std::move(images), kClearWhite); }

Cue SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
  return [group, alpha] { group->alpha = alpha; };
}

Cue SetAlpha(const Ref<ParticleSystem>& particle, float alpha) {
  // Only the alpha is written; the particle's red, green and blue stay as they are.
  return [particle, alpha] { particle->color.a = alpha; };
}

Cue SetSprite(const Ref<Image>& image, SpriteRef sprite) {
  return [image, sprite = std::move(sprite)] { image->sprite = sprite; };
}

Cue SetVolume(const Ref<SoundSource>& sound, float volume) {
  return [sound, volume] { sound->volume = volume; };
}

Cue StopAndClear(const Ref<ParticleSystem>& particle) {
  return [particle] { particle->StopAndClear(); };
}

Cue PlayAll(List<Ref<ParticleSystem>> particles) {
  return [particles = std::move(particles)] {
    for (const auto& particle : particles) particle->Play();
  };
}

Cue StopAll(List<Ref<ParticleSystem>> particles) {
  return [particles = std::move(particles)] {
    for (const auto& particle : particles) particle->Stop();
  };
}

Sequence& PlayDyingAway(Sequence& story, const Ref<SoundSource>& sound, float seconds, float volume,
                        Ease ease) {
  // The volume is set in a step because the fade leaves it at 0, and a story that repeats would be
  // silent from its second round on.
  return story.Do(SetVolume(sound, volume))
      .Play(sound)
      .Launch(FadeVolumeTo(sound, 0, seconds).Easing(ease));
}

Ref<CanvasGroup> CanvasGroupOf(SceneObject& object) {
  const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
  return group ? group : object.Add<CanvasGroup>();
}

}  // namespace game
