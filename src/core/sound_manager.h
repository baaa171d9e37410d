#pragma once

#include "core/vocabulary.h"

namespace game {

/// Applies the sound switches to its children "BGM", "SE" and "_SE".
class SoundManager final : public Component {
 public:
  static inline Static<Ref<SoundSource>> bgm;
  static inline Static<Ref<SceneObject>> se;
  static inline Static<Ref<SceneObject>> _se;
  static inline Static<Ref<SoundSource>> getItemSound;

  static void PlayBGM(bool play);
  static void PlaySE(bool play);

 private:
  void WhenStarted() override;
};

/// A button's sound, on a source that outlives the scene which the button may be leaving.
class UISoundPlayer final : public Component {
 public:
  ClipRef clip;
  float volume = 1;

  void PlaySound();

  void Describe(Fields& fields) override;

 private:
  static inline Static<Ref<SoundSource>> sharedSource;

  void WhenCreated() override;
};

}  // namespace game
