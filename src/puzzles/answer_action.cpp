/*
 * Turns an entry into a verdict and, when it is right or forced, into everything that solving the
 * puzzle brings about. The CheckAnswer overloads let Judge weigh the comparison against
 * forceCorrect and the needed flags, and send a success to Accept. Accept locks the input and
 * stores the rest in onComplete, which CorrectAnim reaches through Continue once the mark has
 * faded; an answer animation slips in between, and Unlock comes last. All puzzles share the single
 * onComplete slot, so a step has to assign its successor before it starts.
 */
#include "puzzles/answer_action.h"

#include "actions/animation.h"
#include "actions/answer_animation.h"
#include "actions/wrong_answer_animation.h"
#include "core/door.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/item_dialog.h"
#include "core/obstruct.h"
#include "core/particle_manager.h"
#include "core/room.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/sounds.h"
#include "core/tap_log.h"
#include "core/touch_manager.h"
#include "engine/ui/image.h"
#include "puzzles/cloud_input.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"

namespace game {
namespace {

void PlayWrongAnswer(const Answer& puzzle, std::function<void()> afterwards) {
  WrongAnswerAnimation& animation = *puzzle.wrongAnswerAnim;
  animation.ReadySE();
  animation.Play();
  animation.onComplete = std::move(afterwards);
}

// With the answer "0110", "01" is still being entered, while "0111" is a finished wrong try.
bool HasFullLength(const Answer& puzzle) { return puzzle.input.size() == puzzle.answer.size(); }

void LogUnlock(const Answer& puzzle) {
  LogInfo("<b>----------</b>");
  LogInfo("<b>入力</b>");
  if (puzzle.enableFlagID != 0) LogFlags("enableFlagID", JoinIds({puzzle.enableFlagID}));
  if (puzzle.needFlagIDs.empty()) LogInfo("<color=yellow>needFlagID未設定</color>");
  for (const float id : puzzle.needFlagIDs) LogFlags("needFlagID", JoinWholeIds({id}));
}

void OpenDoor(const SceneObject& openTouch) {
  openTouch.Need<Door>()->Open();
  if (const auto particles = openTouch.Parent()->Get<ParticleManager>()) {
    particles->particleManage = true;
  }
}

// WarpID wins when goBack is set as well.
void MovePlayer(const Answer& puzzle) {
  if (puzzle.WarpID) {
    Room::instance->Warp(puzzle.WarpID->name);
  } else if (puzzle.goBack) {
    Room::instance->GoBack();
  }
}

void RemoveItems(const List<RemoveItem>& items) {
  for (const auto& [name, flagIDs] : items) {
    if (flagIDs.empty() || SaveManager::instance->CheckNeedFlagIDs(flagIDs)) {
      ItemBox::instance->DeleteItemInSlot(name);
    }
  }
}

}  // namespace

void AnswerAction::Describe(Fields& fields) { fields("duration", duration); }

void AnswerAction::WhenCreated() {
  instance.Claim(this);
  correctSound = SharedSound("correct");
  getItemSound = SharedSound("getItem");
  itemDialogCloseButton = TheWorld().Need("ItemDialog")->Child("Panel/Background/CloseButton");
  correct = TheWorld().Need("Correct");
}

void AnswerAction::CheckAnswer(Answer& puzzle) {
  const Verdict verdict = Judge(puzzle, puzzle.input == puzzle.answer);
  if (verdict == Verdict::Forced || verdict == Verdict::Right) Accept(puzzle);
}

void AnswerAction::CheckAnswer(Order& keypad) {
  const Verdict verdict = Judge(keypad, keypad.IsCorrect());
  if (verdict == Verdict::Forced || verdict == Verdict::Right) return Accept(keypad);
  // TooEarly and partial entries get no reaction; only a full-length wrong one is shown.
  if (verdict == Verdict::Wrong && keypad.wrongAnswerAnim && HasFullLength(keypad)) {
    keypad.ShowWrongTry(*keypad.wrongAnswerAnim);
  }
}

void AnswerAction::CheckAnswer(Pattern& board) {
  const Verdict verdict = Judge(board, board.input == board.answer);
  if (verdict == Verdict::Right) board.EraseLastLine();
  if (verdict == Verdict::Forced || verdict == Verdict::Right) return Accept(board);
  // TooEarly ends here together with Wrong, so a correct pattern drawn before its flags are set is
  // refused too.
  board.pattern_incorrect->Play();
  board.Rerease();
}

void AnswerAction::CheckAnswer(CloudInput& clouds) {
  const Verdict verdict = Judge(clouds, clouds.input == clouds.answer);
  if (verdict == Verdict::Forced || verdict == Verdict::Right) return Accept(clouds);
  if (verdict == Verdict::TooEarly) return Continue();
  if (!clouds.wrongAnswerAnim) return;
  // With the answer "010", a first "0" is judged Wrong but only leads on to the next step; "011"
  // has full length and plays the animation.
  if (!HasFullLength(clouds)) return Continue();
  // By the time the animation ends, another puzzle may have put its own in `onComplete`.
  PlayWrongAnswer(clouds, onComplete);
}

// The order matters: forceCorrect passes even with flags missing, and missing flags hide whether
// the entry matched.
AnswerAction::Verdict AnswerAction::Judge(const Answer& puzzle, bool matches) const {
  if (GameManager::instance->forceCorrect) return Verdict::Forced;
  if (!CheckNeedFlagID(puzzle.needFlagIDs)) return Verdict::TooEarly;
  LogInfo("入力:{}", puzzle.input);
  return matches ? Verdict::Right : Verdict::Wrong;
}

bool AnswerAction::CheckNeedFlagID(const List<float>& needFlagIDs) const {
  if (GameManager::instance->ignoreNeedFlag) return true;
  bool allSet = true;
  for (const float id : needFlagIDs) {
    // Goes on after a miss so that the log names every missing flag.
    if (SaveManager::instance->CheckEnableFlag(id)) continue;
    LogInfo("needFlag不足:{}", id);
    allSet = false;
  }
  return allSet;
}

void AnswerAction::Accept(Answer& puzzle) {
  // Stays on until Unlock takes it off or leaves that to the item's animation.
  Obstruct::instance->OnPanel(true);
  onComplete = [self = Ref(this), solved = Ref(&puzzle)] {
    self->CallAfter(self->duration, [self, solved] { self->Unlock(*solved); });
  };
  if (puzzle.answerAnim) {
    answerAnim = puzzle.answerAnim;
    ItemDialog::instance->ReadyAnimImagesOf(*answerAnim);
    answerAnim->Ready();
    // Swaps two steps: the delayed unlock moves to the end of the answer animation, and the slot
    // now starts that animation when the mark is done.
    answerAnim->onComplete = std::exchange(onComplete, [played = answerAnim] { played->Play(); });
    itemDialogCloseButton->Hide();
  }
  CorrectAnim();
}

void AnswerAction::CorrectAnim() {
  const auto mark = correct->Need<Image>();
  // The steps add up to 0.1 + 0.5 + 0.3 + 0.3 + 0.1 = 1.3 s; the sound plays alongside them.
  NewSequence()
      .Wait(0.1f)
      .Play(correctSound)
      .Then(FadeTo(mark, 0.6f, 0.5f))
      .Wait(0.3f)
      .Then(FadeOut(mark, 0.3f).Linear())
      .Wait(0.1f)
      .Do([this] { Continue(); });
}

// Calls a copy, since a callback that overwrites onComplete would otherwise destroy itself while
// running.
void AnswerAction::Continue() const {
  // It may well assign the next one.
  if (const auto next = onComplete) next();
}

void AnswerAction::Unlock(Answer& puzzle) {
  const SaveStep step;
  Room& room = *Room::instance;

  LogUnlock(puzzle);
  // The flag goes in first because the supplements and the conditions in RemoveItems below depend
  // on flags; 0 means that the puzzle sets none.
  if (puzzle.enableFlagID != 0) SaveManager::instance->SetEnableFlag(puzzle.enableFlagID);
  puzzle.CloseIfSolved();
  if (puzzle.openTouch) OpenDoor(*puzzle.openTouch);
  room.UpdateSupplements();
  MovePlayer(puzzle);
  if (puzzle.itemDialogInput) {
    ItemDialog::instance->CloseDialog();
    ItemDialog::instance->HideAnimImages();
  } else {
    room.RestoreCanvasGroup();
  }
  RemoveItems(puzzle.removeItems);
  const bool itemIsAnimating = puzzle.getItem != Item::Name::None && Give(puzzle.getItem);
  // Give also returns false when the item could not be spawned, so the lock comes off in that case
  // too.
  if (!itemIsAnimating) Obstruct::instance->OnPanel(false);
  ReleaseAnswerAnim();
  TouchManager::DebugTouchesBelow(*room.CurrentView());
}

bool AnswerAction::Give(Item::Name name) const {
  const auto item = ItemGenerator::instance->Spawn(name);
  if (!item) {
    LogError("{}: the stage has no item {}", Path(), NameOf(name));
    return false;
  }
  ItemBox::instance->Present(*item);
  getItemSound->Play();
  return ItemBox::instance->PlayGetItemAnim(*item);
}

void AnswerAction::ReleaseAnswerAnim() const {
  if (!answerAnim) return;
  for (const auto& loop : answerAnim->relatedAnims) loop->particleManage = true;
  answerAnim->EnableSupplementsManager();
}

}  // namespace game
