#pragma once

// Steps and short runs of steps that many storyboards have in common.

#include <functional>

#include "core/vocabulary.h"

namespace game {

/// Something that happens in an instant, for Sequence::Do.
using Cue = std::function<void()>;

Cue Show(const Ref<SceneObject>& object);
Cue Hide(const Ref<SceneObject>& object);
Cue Tint(List<Ref<Image>> images, Color color);
/// Transparent white, whatever their colour was.
Cue Vanish(List<Ref<Image>> images);
Cue SetAlpha(const Ref<CanvasGroup>& group, float alpha);
Cue SetAlpha(const Ref<ParticleSystem>& particle, float alpha);
Cue SetSprite(const Ref<Image>& image, SpriteRef sprite);
Cue SetVolume(const Ref<SoundSource>& sound, float volume);
Cue StopAndClear(const Ref<ParticleSystem>& particle);
Cue PlayAll(List<Ref<ParticleSystem>> particles);
Cue StopAll(List<Ref<ParticleSystem>> particles);

struct FlashTimes {
  float in = 0;
  float hold = 0;
  float out = 0;
};

/// Fades a picture or a group in, holds it and fades it out again.
template <class T>
Sequence& Flash(Sequence& story, const Ref<T>& target, FlashTimes times) {
  return story.Then(FadeIn(target, times.in)).Wait(times.hold).Then(FadeOut(target, times.out));
}

/// Plays the sound from that volume and lets it die away, while the story goes on.
Sequence& PlayDyingAway(Sequence& story, const Ref<SoundSource>& sound, float seconds,
                        float volume = 1, Ease ease = Ease::OutQuad);

/// The object's canvas group, which it gets now if it has none.
Ref<CanvasGroup> CanvasGroupOf(SceneObject& object);

}  // namespace game
