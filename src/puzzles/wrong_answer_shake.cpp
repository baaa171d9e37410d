#include "puzzles/wrong_answer_shake.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"

namespace game {

void WrongAnswerShake::Play() {
  constexpr float kSeconds = 0.4f;

  // Cut short, a shake would leave things off their places.
  shake.Finish();
  shake = NewSequence();
  for (const auto& sound : ses) shake.Play(sound);
  shake.Wait(kSeconds);
  for (const auto& object : transforms) {
    shake.With(Shake(object, kSeconds, {.strength = {10, 0}, .vibrato = 16, .randomness = 0}));
  }
  for (const auto& light : images) shake.With(FadeOut(light, kSeconds));
  shake.OnComplete([this] { Complete(); });
}

}  // namespace game
