/*
 * Holds what the kinds of puzzle share: setting up sounds and animations, timing the check of an
 * entered answer, and closing a solved puzzle. A press calls AwaitCheck, EachFrame counts the
 * quiet time, and Check then hands the puzzle to AnswerAction. An answer can also be entered
 * before the needed flags are set, in which case CheckOnceReady has it checked when they are. The
 * remaining helpers wire buttons and report mistakes in a puzzle's data.
 */
#include "puzzles/answer.h"

#include "actions/answer_animation.h"
#include "actions/input_animation.h"
#include "actions/wrong_answer_animation.h"
#include "core/door.h"
#include "core/radix_convert.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "engine/ui/button.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "puzzles/answer_action.h"

namespace game {

void Answer::Describe(Fields& fields) {
  fields("answer", answer)("input", input)("answerDelay", answerDelay);
  fields("enableFlagID", enableFlagID)("needFlagIDs", needFlagIDs);
  fields("useItem", useItem)("getItem", getItem)("removeItems", removeItems);
  fields("WarpID", WarpID)("goBack", goBack)("openTouch", openTouch);
  fields("inputSE", inputSE)("audio", audio)("inputAnim", inputAnim);
  fields("itemDialogInput", itemDialogInput)("closesWhenSolved", closesWhenSolved);
}

void Answer::Validate(Complaints& complaints) const {
  if (answer.empty()) complaints.push_back("the puzzle has no answer");
  if (Object().All<AnswerAnimation>().size() > 1) {
    complaints.push_back("it has several answer animations, and would only play the first");
  }
}

void Answer::WhenCreated() {
  if (audio) ReadySE();
  // After ReadySE, so the shared click only fills in where there is still no sound.
  if (!inputSE) inputSE = SharedSound("click");
  answerAnim = Object().Get<AnswerAnimation>();
  wrongAnswerAnim = Object().Get<WrongAnswerAnimation>();
  ReadyInputAnim();
  if (const auto parent = Object().Parent(); parent && parent->name == "ItemInputs") {
    itemDialogInput = true;
  }
  if (openTouch && !openTouch->Get<Door>()) openTouch = openTouch->Child("openclose");
}

void Answer::ReadySE() {
  // A copy comes with its original's source.
  if (!inputSE || inputSE->clip != audio) inputSE = AddEffectSource(audio);
}

void Answer::ReadyInputAnim() {
  if (const auto own = Object().Get<InputAnimation>()) inputAnim = own;
}

bool Answer::IsSolved() const { return SaveManager::instance->CheckEnableFlag(enableFlagID); }

bool Answer::IsReady() const {
  return needFlagIDs.empty() || SaveManager::instance->CheckNeedFlagIDs(needFlagIDs);
}

bool Answer::IsAboutToCheckAnEarlyAnswer() const {
  // An empty optional does not equal false, so before the first frame, when readiness is unknown,
  // this is false.
  return wasReady == false && !inputting && !IsSolved() && IsReady() && IsAnswered();
}

void Answer::CloseIfSolved() {
  if (!closesWhenSolved || closed || !IsSolved()) return;
  closed = true;
  // Drops a check that is still waiting, so a solved puzzle is not checked again.
  inputting = false;
  for (const auto& button : Buttons()) {
    for (const auto& graphic : button->AllInTree<Graphic>()) graphic->takesHits = false;
    for (const auto& collider : button->AllInTree<Collider>()) collider->SetEnabled(false);
  }
  HideGuide();
}

void Answer::EachFrame() {
  CloseIfSolved();
  // Comes before the timer, so an answer it finds is checked in this same call: CheckNextFrame
  // sets the timer to the full delay.
  CheckOnceReady();
  if (!inputting) return;
  timer += TheWorld().Time().delta;
  if (timer < CheckDelay()) return;
  // Cleared before Check, so that a wait started during the check is not wiped out.
  inputting = false;
  Check();
}

void Answer::CheckOnceReady() {
  // Copies of a view only show it.
  const bool isPlayed = IsUnder(Object(), kGameRoot) || IsUnder(Object(), kItemDialogRoot);
  if (!isPlayed) return;
  const bool ready = IsReady();
  // Only a change from false to true counts. A puzzle that is ready on its first frame goes from
  // unknown to true, and nothing is checked.
  const bool becameReady = wasReady == false && ready;
  wasReady = ready;
  if (!becameReady) return;
  WhenReady();
  if (!inputting && !IsSolved() && IsAnswered()) CheckNextFrame();
}

void Answer::Check() { AnswerAction::instance->CheckAnswer(*this); }

void Answer::AwaitCheck() {
  inputting = true;
  // With a delay of 0.15 s and no press duration, presses at 0 and 0.1 s lead to one check at
  // about 0.25 s.
  timer = 0;
}

void Answer::CheckNextFrame() {
  inputting = true;
  timer = CheckDelay();
}

Sequence Answer::Blink(const Ref<Image>& guide, float peak, int times) {
  // Hidden from the start, as the first fade begins only after the wait. One round is 0.5 + 1.2 +
  // 0.8 = 2.5 s.
  guide->color.a = 0;
  Sequence blink = NewSequence();
  return blink.Wait(0.5f).Then(FadeTo(guide, peak, 1.2f)).Then(FadeOut(guide, 0.8f)).Repeat(times);
}

void Answer::WireButtons(const std::function<void(int)>& press) {
  const auto buttons = Buttons();
  for (int index = 0; index < buttons.Count(); ++index) {
    Event& click = buttons[index]->Need<Button>()->onClick;
    // A button that already has a call is left alone, so wiring twice does not make a click count
    // twice. The lambda holds its own copy of `press`, which may be gone by the time of the click.
    if (click.calls.empty()) click.Add(this, [press, index] { press(index); });
  }
}

List<Ref<SceneObject>> Answer::ChildrenOf(std::string_view container) const {
  const auto parent = Object().FindChild(container);
  return parent ? parent->Children() : List<Ref<SceneObject>>{};
}

void Answer::ValidateButtons(Complaints& complaints) const {
  for (const auto& button : Buttons()) {
    if (!button->Get<Button>()) complaints.push_back(button->name + " has no Button");
  }
}

void Answer::ValidateDigits(const std::string& digits, int count, std::string_view thing,
                            Complaints& complaints) {
  for (const char digit : digits) {
    const int value = RadixConvert::GetDigitFromNumber(digit);
    // The digit must name an existing thing and be spelt as ToChar spells it. With a count of 4,
    // "0143" fails at '4', since the numbers end at 3. Only the first bad digit is reported.
    if (value >= 0 && value < count && digit == RadixConvert::ToChar(value, true)) continue;
    complaints.push_back(fmt::format(
        "the answer \"{}\" cannot be entered: '{}' is none of the {} {}s, which count from 0",
        digits, digit, count, thing));
    return;
  }
}

}  // namespace game
