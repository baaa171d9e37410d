/*
 * Collects button presses into a string of base-36 digits and plays the look and sound of each
 * press. Input drops a press while an earlier one or a wrong try is still showing, then takes
 * either the InputAnimation path or the feedback path, and appends the digit. Both paths clear
 * animEnd when they start an animation and set it again when that completes, so this one flag
 * keeps presses from overlapping. IsCorrect searches the collected string, which grows until a
 * wrong try has been shown or the puzzle is enabled again.
 */
#include "puzzles/order.h"

#include <algorithm>
#include "actions/input_animation.h"
#include "actions/wrong_answer_animation.h"
#include "core/item_box.h"
#include "core/radix_convert.h"
#include "core/save_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "puzzles/answer_action.h"

namespace game {

namespace {

// Base 36 has no more digits than this, and each button must stay a single character of the input.
constexpr int kMostButtons = 36;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void Order::Describe(Fields& fields) {
  Answer::Describe(fields);
  fields("answer_1", answer_1)("duration", duration);
  fields("buttonImageArray", buttonImageArray)("scale", scale)("defaultColor", defaultColor);
  fields("imageArray", imageArray)("holdDown", holdDown);
  fields("playInputSeAfterAnim", playInputSeAfterAnim);
  fields("targetTransform", targetTransform)("angle", angle);
  fields("guideImage", guideImage)("guideAnimStartFlag", guideAnimStartFlag);
}

void Order::Validate(Complaints& complaints) const {
  Answer::Validate(complaints);
  ValidateButtons(complaints);
  ValidatePresses(answer, complaints);
  ValidatePresses(answer_1, complaints);

  // Ready fills both lists from the children, so before it has run the children may be the only
  // ones to count.
  const std::size_t buttons = Buttons().size();
  const auto lights = std::max(imageArray.size(), ChildrenOf("Images").size());
  const auto pictures = std::max(buttonImageArray.size(), ChildrenOf("ButtonImages").size());
  if (buttons > kMostButtons) complaints.push_back("it can have 36 buttons at most");
  // An InputAnimation replaces lights and pictures, so neither is asked for. The component is
  // looked up as well, in case the field is not set yet.
  if (inputAnim || Object().Get<InputAnimation>()) return;
  if ((lights > 0 || holdDown) && lights < buttons) {
    complaints.push_back("every button needs a light");
  }
  if (pictures > 0 && pictures < buttons) complaints.push_back("every button needs a picture");
}

void Order::ValidatePresses(const std::string& presses, Complaints& complaints) const {
  ValidateDigits(presses, std::min(Buttons().Count(), kMostButtons), "button", complaints);
  // With holdDown, Input drops a symbol that is already entered, so "121" would stop at "12".
  const auto repeats = [&](char press) { return std::ranges::count(presses, press) > 1; };
  if (holdDown && std::ranges::any_of(presses, repeats)) {
    complaints.push_back(fmt::format(
        "the answer \"{}\" cannot be entered: a button that stays down counts once", presses));
  }
}

void Order::Ready() {
  if (Object().FindChild("ButtonImages")) buttonImageArray = ChildrenOf("ButtonImages");
  if (Object().FindChild("Images")) {
    imageArray.clear();
    for (const auto& light : ChildrenOf("Images")) imageArray.push_back(light->Need<Image>());
  }
  WireButtons([this](int button) { Input({RadixConvert::ToChar(button, true)}); });
  // Replaces the described colour. Each button returns to the colour of the first one.
  if (!buttonImageArray.empty()) defaultColor = buttonImageArray[0]->Need<Image>()->color;
  // Until this is set, RestartGuideAnim returns at once.
  prepared = true;
}

void Order::WhenEnabled() {
  // A try left half entered does not carry over to the next time.
  inputting = false;
  showingWrongTry = false;
  input.clear();
  RestartGuideAnim();
}

void Order::WhenDisabled() {
  if (holdDown) {
    // The fade has to end before the lights are cleared, or it could go on lighting one
    // afterwards.
    pressAnim.Finish();
    for (const auto& light : imageArray) light->color = kClearWhite;
  }
  guideAnim.Pause();
}

void Order::Input(const std::string& symbol) {
  if (!HoldsNeededItem()) return LogInfo("{}を選択して入力してください！", NameOf(useItem));
  if (IsShowingAPress()) return;

  const int button = RadixConvert::ToInt32(symbol, kMostButtons);
  if (inputAnim) {
    PlayInputAnim(button);
  } else {
    AwaitCheck();
    // A button that is already down adds no digit and plays nothing: with "12" entered, another
    // "1" ends here.
    if (holdDown && input.find(symbol) != std::string::npos) return;
    PlayFeedback(button);
  }
  input += symbol;
}

void Order::ShowWrongTry(WrongAnswerAnimation& animation) {
  // Set before the animation starts, so that IsShowingAPress holds back presses that the callback
  // would clear.
  showingWrongTry = true;
  animation.ReadySE();
  animation.Play();
  animation.onComplete = [self = Ref(this)] {
    // The puzzle may be gone by the time the animation ends.
    if (!self) return;
    self->input.clear();
    self->showingWrongTry = false;
  };
}

bool Order::HoldsNeededItem() const {
  return useItem == Item::Name::None || ItemBox::instance->TryUseItem(useItem);
}

void Order::PlayInputAnim(int button) {
  inputAnim->Play(button);
  animEnd = false;
  inputAnim->seq.Resume().OnComplete([self = Ref(this)] {
    self->animEnd = true;
    self->CheckNextFrame();
  });
}

void Order::PlayFeedback(int button) {
  const bool hasLights = !imageArray.empty();
  // Nothing to show: animEnd stays as it is, so the next press need not wait.
  if (!hasLights && !targetTransform && buttonImageArray.empty()) return;

  animEnd = false;
  pressAnim = NewSequence();
  AddFeedback(button, pressAnim);
  // The sound is queued behind the fades that AddFeedback has just added. Lights that stay on
  // ignore the setting.
  if (playInputSeAfterAnim && hasLights && !holdDown) {
    pressAnim.Play(inputSE);
  } else {
    inputSE->Play();
  }
  pressAnim.OnComplete([this] { animEnd = true; });
}

void Order::AddFeedback(int button, Sequence& sequence) const {
  if (!imageArray.empty()) {
    sequence.Then(FadeIn(imageArray[button], duration));
    // A held light stops after the first half and stays lit.
    if (!holdDown) sequence.Then(FadeOut(imageArray[button], duration));
  } else if (targetTransform) {
    // With an angle of 30, button 0 tilts to 30 and any other button to -30, before the lever
    // returns to 0.
    const auto tilt = static_cast<float>(button == 0 ? angle : -angle);
    sequence.Then(RotateTo(targetTransform, tilt, duration))
        .Then(RotateTo(targetTransform, 0, duration));
  } else if (!buttonImageArray.empty()) {
    const auto key = buttonImageArray[button];
    const auto face = key->Need<Image>();
    sequence.Then(TintTo(face, kPressedTint, duration)).With(ScaleTo(key, scale, duration));
    sequence.Then(TintTo(face, defaultColor, duration)).With(ScaleTo(key, 1, duration));
  }
}

void Order::ResetFeedback() {
  // Goes through all kinds of feedback without asking which one the puzzle uses; an absent kind is
  // an empty list or a null lever.
  for (const auto& light : imageArray) light->color = kClearWhite;
  if (targetTransform) targetTransform->rotation = 0;
  for (const auto& key : buttonImageArray) {
    key->Need<Image>()->color = defaultColor;
    key->scale = {1, 1};
  }
}

bool Order::IsCorrect() const {
  const auto entered = [&](const std::string& presses) {
    // Presses before the answer do no harm: "55123" contains "123". An empty string is found in
    // any input, so an unset answer must be ruled out first.
    return !presses.empty() && input.find(presses) != std::string::npos;
  };
  return entered(answer) || entered(answer_1);
}

void Order::Check() { AnswerAction::instance->CheckAnswer(*this); }

void Order::OrderGuideAnim() {
  // Ends the running blink first, so that two never work on the same image.
  guideAnim.Kill();
  if (guideImage) guideAnim = Blink(guideImage, 0.8f, 4);
}

void Order::RestartGuideAnim() {
  if (!prepared) return;
  if (guideAnimStartFlag == 0 || SaveManager::instance->CheckEnableFlag(guideAnimStartFlag)) {
    OrderGuideAnim();
  }
}

void Order::HideGuide() {
  if (guideImage) guideImage->Object().Hide();
}

}  // namespace game
