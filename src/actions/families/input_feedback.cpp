/*
 * Builds the feedback of a press from one storyboard, into a fresh sequence for the player or into
 * the hint's replay, where the sound cues are empty.
 */
#include "actions/families/input_feedback.h"

#include "engine/audio/sound_source.h"

namespace game {

Cue Press::Play(const Ref<SoundSource>& sound) const {
  if (replayed) return {};
  return [sound] { sound->Play(); };
}

Cue Press::Stop(const Ref<SoundSource>& sound) const {
  if (replayed) return {};
  return [sound] { sound->Stop(); };
}

void InputFeedback::Play(int inputPosition) {
  seq = NewSequence();
  Storyboard(seq, {.position = inputPosition});
}

void InputFeedback::ReadyAnswerAnim(int inputPosition, Sequence& answerAnim) {
  Storyboard(answerAnim, {.position = inputPosition, .replayed = true});
}

void SwitchFeedback::Play(int inputPosition, int nows) {
  Sequence story = NewSequence();
  Storyboard(story, inputPosition, nows);
  // A switch completes itself, while an ordered press leaves seq for the input to watch.
  story.Do([this] { Complete(); });
}

}  // namespace game
