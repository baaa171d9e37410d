#pragma once

#include "puzzles/answer.h"

namespace game {

/// A keypad: every press adds its button's base-36 digit to `input`, which solves the puzzle once
/// it contains the answer. What a press looks like follows from what the puzzle has, in this order:
/// an InputAnimation, lights, a lever, or pictures of the buttons.
class Order final : public Answer {
 public:
  /// Pictures that sink when pressed; the children of "ButtonImages", if there is one.
  List<Ref<SceneObject>> buttonImageArray;
  /// Pictures that light up; the children of "Images", if there is one.
  List<Ref<Image>> imageArray;
  /// A second answer that is as good.
  std::string answer_1;
  /// What a pressed button's picture is scaled to, and the colour it returns to.
  float scale = 1;
  Color defaultColor;
  /// Lights stay on, and a button counts once.
  bool holdDown = false;
  bool playInputSeAfterAnim = false;
  /// A lever that button 0 tilts by `angle` to the left, and any other to the right.
  Ref<SceneObject> targetTransform;
  int angle = 0;
  /// Of each half of a press.
  float duration = 0;
  /// Blinks to show where to press, once that flag is set or if there is none.
  Ref<Image> guideImage;
  float guideAnimStartFlag = 0;

  void Ready() override;
  void Input(const std::string& symbol);
  /// A wrong try is being shown, and presses are let fall until it has been: they would be
  /// cleared with it.
  bool IsShowingAPress() const override { return !animEnd || showingWrongTry; }
  /// Shows the wrong try, and clears `input` once it has been shown.
  void ShowWrongTry(WrongAnswerAnimation& animation);
  bool IsCorrect() const;
  bool IsAnswered() const override { return IsCorrect(); }

  void OrderGuideAnim();
  void RestartGuideAnim();

  /// Takes back what presses have left on the lights, the lever and the buttons.
  void ResetFeedback();
  /// Adds the look of one press, without sound. Not for a puzzle with an InputAnimation.
  void AddFeedback(int button, Sequence& sequence) const;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  float PressDuration() const override { return duration; }
  void Check() override;
  void HideGuide() override;

  void ValidatePresses(const std::string& presses, Complaints& complaints) const;
  bool HoldsNeededItem() const;
  void PlayInputAnim(int button);
  void PlayFeedback(int button);

  /// False for a copy, which never blinks.
  bool prepared = false;
  bool showingWrongTry = false;
  Sequence pressAnim;
  Sequence guideAnim;
};

}  // namespace game
