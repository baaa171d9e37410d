#pragma once

#include <functional>

#include "core/item.h"

namespace game {

class Answer;
class AnswerAnimation;
class CloudInput;
class Order;
class Pattern;

/// Judges what was entered into a puzzle. A right answer locks the input, shows the correct mark,
/// plays the puzzle's answer animation and then brings about all that solving it means.
class AnswerAction final : public Component {
 public:
  using OnCompleteDelegate = std::function<void()>;

  static inline Instance<AnswerAction> instance;

  /// What follows the correct mark, or a cloud puzzle's pick that did not solve it.
  OnCompleteDelegate onComplete;
  Ref<SoundSource> correctSound;
  Ref<SoundSource> getItemSound;
  /// The pause between the last animation and the unlock.
  float duration = 0;
  /// Of the last solved puzzle that had one.
  Ref<AnswerAnimation> answerAnim;
  Ref<SceneObject> itemDialogCloseButton;
  /// The correct mark.
  Ref<SceneObject> correct;

  /// For the puzzles of slots, where a wrong answer changes nothing.
  void CheckAnswer(Answer& puzzle);
  void CheckAnswer(Order& keypad);
  void CheckAnswer(Pattern& board);
  void CheckAnswer(CloudInput& clouds);

  /// True for an empty list too.
  bool CheckNeedFlagID(const List<float>& needFlagIDs) const;
  /// Shows the correct mark for 1.3 s, then calls `onComplete`.
  void CorrectAnim();
  void Unlock(Answer& puzzle);

  void Describe(Fields& fields) override;

 private:
  enum class Verdict { Forced, TooEarly, Right, Wrong };

  void WhenCreated() override;

  Verdict Judge(const Answer& puzzle, bool matches) const;
  void Accept(Answer& puzzle);
  void Continue() const;
  /// True when the item plays an animation, which then has the input lock to release.
  bool Give(Item::Name name) const;
  /// Hands back the particles and pictures that the answer animation took over.
  void ReleaseAnswerAnim() const;
};

}  // namespace game
