/*
 * Shows the guide pages and goal at the start, introduces the mini-game, and runs the looping
 * hands that demonstrate each gesture. WhenStarted builds the loops, which the Play methods then
 * restart. An empty inventory can be lent a sample item, and a flag remembers the loan so that
 * only a lent item is taken back. The goal's words are chosen by ClearGuideText from its ticked
 * boxes, one of which the mini-game ticks itself.
 */
#include "hints/guide_manager.h"

#include "core/busy.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/mini_game_manager.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/ui/image.h"
#include "hints/hint_texts.h"
#include "shell/title_scene_manager.h"

namespace game {
namespace {

constexpr float kBeat = 0.7f;

// A press is one way down and one way back, hence twice the count: 2 presses at 0.15 seconds take
// 0.6 seconds.
Tween Presses(const Ref<SceneObject>& hand, int times, float secondsDown) {
  return ScaleTo(hand, 0.8f, secondsDown).Repeat(2 * times, Loop::Yoyo);
}

Tween Vanish(const Ref<SceneObject>& hand) { return FadeOut(hand->Need<Image>(), kBeat); }

}  // namespace

void GuideManager::Describe(Fields& fields) {
  fields("guide", guide)("clear", clear)("minigameGuide", minigameGuide)("wanted", wanted);
  fields("tapHand", tapHand)("useItemHand", useItemHand)("zoomItemHand", zoomItemHand);
  fields("hintHand", hintHand)("swipeHand", swipeHand)("item", item);
}

void GuideManager::WhenCreated() {
  instance.Claim(this);
  if (const auto root = FindRoot(kSideMenuRoot)) sideMenu = root->FindBelow("SideMenu");
  openingAnim = Object().FindChild("OpeningAnim");
  // The wait for the poster counts as busy, and ends when the flag is cleared just before the
  // poster shows.
  BusyWhile(*this, [this] { return posterOnItsWay; });
}

void GuideManager::WhenStarted() {
  // Takes the request as it reads it, so a later start does not greet again.
  if (std::exchange(*TitleSceneManager::showGuide, false)) {
    if (openingAnim) openingAnim->Show();
    guide->Show();
    clear->Show();
  }
  BuildHandLoops();
  if (SaveManager::instance->AreAllBeforeTrue(MiniGameManager::instance->miniGameStartFlagID)) {
    IntroduceMiniGame();
  }
}

void GuideManager::BuildHandLoops() {
  // The only one of the five loops that is paused here.
  tapGuideAnim = NewSequence().Then(Presses(tapHand, 1, kBeat)).RepeatForever().Pause();
  useHintGuideAnim = NewSequence().Then(Presses(hintHand, 1, kBeat)).RepeatForever();

  // Press, pause, carry to the target, press again and fade: 1.4 + 0.2 + 0.7 + 1.4 + 0.7 = 4.4
  // seconds a round.
  useItemGuideAnim = NewSequence().RepeatForever();
  useItemGuideAnim.Then(Presses(useItemHand, 1, kBeat)).Wait(0.2f);
  useItemGuideAnim.Then(MoveTo(useItemHand, {0, 100}, kBeat)).Then(Presses(useItemHand, 1, kBeat));
  useItemGuideAnim.Then(Vanish(useItemHand));

  zoomItemGuideAnim = NewSequence().RepeatForever();
  zoomItemGuideAnim.Then(Presses(zoomItemHand, 2, 0.15f))
      .Wait(0.3f)
      .Then(Vanish(zoomItemHand))
      .Wait(1);

  swipeGuideAnim = NewSequence().RepeatForever();
  swipeGuideAnim.Then(MoveToX(swipeHand, 175, kBeat)).Then(Vanish(swipeHand));
}

void GuideManager::IntroduceMiniGame() {
  // Debugging skips the notice and the poster, but the goal below changes either way.
  if (!GameManager::instance->debug) {
    minigameGuide->Show();
    posterOnItsWay = true;
    CallAfter(2, [this] {
      posterOnItsWay = false;
      wanted->Show();
    });
  }
  const auto goal = clear->Child("Text")->Need<ClearGuideText>();
  goal->findCharacter = true;
  // Called directly because the panel may have written its earlier goal already.
  goal->SetText();
}

void GuideManager::GetSampleItem() {
  ItemBox& inventory = *ItemBox::instance;
  // An inventory with anything in it is left alone, and the flag stays unset, so RemoveSampleItem
  // cannot take a player's own item.
  if (!inventory.slots.empty()) return;

  inventory.SetItemInSlot(ItemGenerator::instance->Spawn(item.name));
  inventory.slots.front()->RemoveCover();
  removeSampleItem = true;
}

void GuideManager::RemoveSampleItem() {
  // Does nothing without a loan or on a second call. Beyond this point the whole list is cleared,
  // so nothing else may be added while the sample is lent.
  if (!std::exchange(removeSampleItem, false)) return;
  auto& slots = ItemBox::instance->slots;
  slots.front()->Object().Destroy();
  slots.clear();
}

void GuideManager::ShowGuide() {
  sideMenu->Hide();
  guide->Show();
  clear->Show();
  sideMenuOpen = true;
}

void GuideManager::OpenSideMenu() {
  // Pages shown by the opening did not come from the menu, so closing those does not bring it up.
  if (sideMenuOpen) sideMenu->Show();
}

void ClearGuideText::Describe(Fields& fields) {
  fields("escapeRoom", escapeRoom)("findCharacter", findCharacter)("findItem", findItem);
  fields("openDoor", openDoor)("custom", custom)("guideTexts", guideTexts);
  fonts.Describe(fields);
}

// Gives the index into guideTexts. With both escapeRoom and findCharacter ticked it is 1, so the
// mini-game's goal replaces the stage's without unticking it.
int ClearGuideText::Goal() const {
  if (findCharacter) return 1;
  if (escapeRoom) return 0;
  if (findItem) return 2;
  if (openDoor) return 3;
  return custom ? 4 : 0;
}

void ClearGuideText::SetText() {
  // A table too short for the goal gives empty words instead of a read past its end: three texts
  // and goal 3, for example.
  const GuideText words = Goal() < guideTexts.Count() ? guideTexts[Goal()] : GuideText{};
  if (!ShowOn(Object(), words, fonts)) LogWarning("TextまたはRichTextが見つかりませんでした");
}

void ShowGuideButtonHandler::OnClick() {
  // The button may be pressed where no guide manager exists; then nothing happens.
  if (!IsThere(GuideManager::instance)) return;
  LogInfo("{}", GuideManager::instance->Path());
  GuideManager::instance->ShowGuide();
}

}  // namespace game
