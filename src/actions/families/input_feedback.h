#pragma once

#include "actions/families/steps.h"
#include "actions/input_animation.h"

namespace game {

/// One press of an ordered-press input, by the player or in the hint screen's replay.
struct Press {
  int position = 0;
  bool replayed = false;

  /// Steps that a replay leaves out, since it is silent.
  Cue Play(const Ref<SoundSource>& sound) const;
  Cue Stop(const Ref<SoundSource>& sound) const;
};

/// What a press looks like. One storyboard serves the puzzle and its hint; the input takes no other
/// press until it has ended.
class InputFeedback : public InputAnimation {
 public:
  using InputAnimation::Play;
  void Play(int inputPosition) final;
  void ReadyAnswerAnim(int inputPosition, Sequence& answerAnim) final;

 protected:
  virtual void Storyboard(Sequence& story, Press press) = 0;

  void WhenStarted() override { RecordStartPoses(); }
};

/// What a switch looks like as it turns. Its row takes no other press until that has ended.
class SwitchFeedback : public InputAnimation {
 public:
  using InputAnimation::Play;
  void Play(int inputPosition, int nows) final;

 protected:
  virtual void Storyboard(Sequence& story, int slot, int state) = 0;
};

}  // namespace game
