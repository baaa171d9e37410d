#pragma once

#include "actions/answer_animation.h"
#include "actions/touch_animation.h"
#include "actions/wrong_answer_animation.h"

namespace game {

/// What follows a storyboard. An action that leaves the stage never completes: its flag stays unset
/// and the input stays locked until the clear scene has loaded.
enum class Ending { Complete, LeaveStage, LeaveStageKeepingBanners };

struct Staging {
  /// From Play until the storyboard is built. Even 0 lasts a frame.
  float wait = 0;
  Ending ending = Ending::Complete;
};

/// The skeleton of every action: prepare, wait, play the storyboard, end.
template <class Base>
class Storyboarded : public Base {
 public:
  void Play() override;

 protected:
  explicit Storyboarded(Staging staging) : staging(staging) {}

  /// Runs within Play, ahead of the wait.
  virtual void Prepare() {}
  /// Runs after the wait. Whatever it does besides adding steps happens then and there.
  virtual void Storyboard(Sequence& story) = 0;
  /// The storyboard's last step.
  virtual void Finish() { End(staging.ending); }

  /// Builds the storyboard and starts it, with no wait before it.
  void Perform();
  void End(Ending ending) const;

 private:
  Routine PerformAfterWait();

  Staging staging;
};

extern template class Storyboarded<TouchAnimation>;
extern template class Storyboarded<AnswerAnimation>;
extern template class Storyboarded<WrongAnswerAnimation>;

/// A tap that needs no item.
using TouchAction = Storyboarded<TouchAnimation>;

/// An item used on a touch region. It starts with the sound of using one.
class UseAction : public TouchAction {
 public:
  void Play() override;

 protected:
  using TouchAction::TouchAction;
};

/// A puzzle solved.
using QuietAnswerAction = Storyboarded<AnswerAnimation>;

/// The same, and it writes its class's name to the log.
class CorrectAnswerAction : public QuietAnswerAction {
 public:
  void Play() override;

 protected:
  // Spelt out: clang takes `CorrectAnswerAction({})` for a copy when the constructor is inherited.
  explicit CorrectAnswerAction(Staging staging) : QuietAnswerAction(staging) {}
};

/// A puzzle's last press was the wrong one.
class WrongAnswerAction : public Storyboarded<WrongAnswerAnimation> {
 protected:
  WrongAnswerAction() : Storyboarded({.wait = 0.7f}) {}
};

}  // namespace game
