/*
 * Runs the hint screen: opening and closing it, guarding the answer, unlocking tiles and clearing
 * them for the next step. HintButton stores the listed step in hintFlag, and Tiles reads the step
 * from there, so the buttons, the guard and the copies all depend on that value. The children of
 * hintImage are the only record of which tiles are open; ClosedTileCount and AllOpen go by their
 * number.
 */
#include "hints/hint_image.h"

#include "core/game_manager.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "core/view_copy.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "hints/hint_texts.h"

namespace game {

void HintImage::Describe(Fields& fields) {
  fields("hints", hints)("hintDialog", hintDialog)("closeButton", closeButton);
  fields("hintBack", hintBack)("hintButtons", hintButtons)("hintImage", hintImage);
  fields("dialog", dialog)("answerDialog", answerDialog);
  fields("hintButtonSE", hintButtonSE)("hintButtonClip", hintButtonClip);
  fields("hintUpDialog", hintUpDialog)("hintUpImage", hintUpImage)("hintUpText", hintUpText);
  fields("warpButton", warpButton);
  fields("imageTemplate", imageTemplate)("roundedImageTemplate", roundedImageTemplate);
  fields("patternAnswerHand", patternAnswerHand)("commentSprite", commentSprite);
  fields("hintMaskSprite", hintMaskSprite)("hintUpMaskSprite", hintUpMaskSprite);
  fonts.Describe(fields);
}

void HintImage::Validate(Complaints& complaints) const {
  for (const Hint& hint : hints) {
    // Tile i uses button i, so a step may not have more tiles than there are buttons.
    if (hint.hintDetail.Count() <= hintButtons.Count()) continue;
    complaints.push_back(fmt::format("the step with the flag {} has {} tiles, and {} fit",
                                     hint.flagID, hint.hintDetail.Count(), hintButtons.Count()));
  }
}

void HintImage::WhenCreated() {
  back1 = Room::instance->rooms.front()->ChildAt(0);
  itemInputs = FindRoot(kItemDialogRoot)->FindBelow("ItemInputs");
  debugManager = TheWorld().Find("DebugManager");
  EnsureEffectSource(hintButtonSE, hintButtonClip);
}

const List<HintDetail>& HintImage::Tiles() const {
  static const List<HintDetail> kNone;
  // A position below 1 gives the empty list, so callers that loop or count need no check.
  return *hintFlag < 1 ? kNone : hints[*hintFlag - 1].hintDetail;
}

void HintImage::HintButton() {
  const SaveManager& progress = *SaveManager::instance;
  *hintFlag = progress.GetMinEnableFlag();
  if (*hintFlag > 0) LogInfo("現在のフラグ：{}", progress.newFlags.newFlags[*hintFlag - 1].flagID);
  hintDialog->Show();
  // A double tap on the hint button must not close what it has just opened.
  CallAfter(0.2f, [this] { closeButton->SetEnabled(true); });
}

void HintImage::WhenEnabled() {
  const GameManager& game = *GameManager::instance;
  for (int tile = 0; tile < Tiles().Count(); ++tile) {
    const HintType::Type kind = Tiles()[tile].hintType;
    SceneObject& button = *hintButtons[tile];
    if (const auto caption = button.FindChild("Text")) {
      Object().Need<HintButtonText>()->ChangeText(*caption, kind);
    }
    button.Show();
    // With three tiles closed the answer gets its guard; as the last closed tile it is left free.
    // An existing guard is kept when the screen is enabled again for the same step.
    if (kind == HintType::Type::Answer && !*answerGuard && ClosedTileCount() > 1 && !game.debug) {
      SetAnswerGuard(button);
    }
  }
  LayOut(*hintBack);
  AnimRestart();
  if (game.openAllHints) CallAfter(0.1f, [this] { AllOpen(); });
}

void HintImage::AnimRestart() {
  // Hiding and showing a copy sets off again what plays on being enabled, such as the effects of
  // an open door. The sequences need their own restart.
  for (const auto& tile : hintImage->Children()) {
    tile->Hide();
    tile->Show();
  }
  for (Sequence& loop : loops) loop.Restart();
}

void HintImage::CloseHintDialog() {
  for (Sequence& loop : loops) loop.Pause();
  hintDialog->Hide();
  closeButton->SetEnabled(false);
}

void HintImage::SetAnswerGuard(SceneObject& button) {
  const auto guard = AddPicture(button, *imageTemplate, "ANSWER_GUARD", button.Size());
  guard->SetSiblingIndex(0);
  const auto shade = guard->Need<Image>();
  shade->sprite = hintMaskSprite;
  shade->color = kBlack.WithAlpha(0.3f);
  // Takes the taps meant for the button beneath, and answers them with the explanation.
  shade->takesHits = true;
  guard->Add<Button>()->onClick.Add(this, [this] { OpenAnswerDialog(); });
  *answerGuard = guard;
}

void HintImage::RemoveAnswerGuard() {
  // The shared reference is emptied as the guard goes, so a second call does nothing and
  // WhenEnabled can set a new one.
  if (const auto guard = std::exchange(*answerGuard, nullptr)) guard->Destroy();
}

void HintImage::OpenAnswerDialog() {
  if (hintButtonSE) hintButtonSE->Play();
  answerDialog->Show();
}

void HintImage::OpenDialog(int tile) {
  hintID = tile;
  dialog->Show();
}

void HintImage::UnlockChosenTile() {
  // The step may have been done since the offer was made, and PutAway then leaves no tile to open.
  if (hintID == kNoTile) return;
  ShowHint(hintID);
  // Counted after ShowHint has added its child: of three tiles, the second to open leaves 3 - 2 =
  // 1.
  if (ClosedTileCount() == 1) RemoveAnswerGuard();
}

void HintImage::AllOpen() {
  // A second run would lay another copy over each tile and bring ClosedTileCount below zero.
  if (hintImage->ChildCount() > 0) return;
  for (int tile = 0; tile < Tiles().Count(); ++tile) ShowHint(tile);
}

void HintImage::ResetTiles() {
  for (const auto& tile : hintImage->Children()) tile->Destroy();
  for (const auto& button : hintButtons) button->Hide();
  loops.clear();
  RemoveAnswerGuard();
  // The step can be done behind the screen, by a press that was still showing when the player
  // asked. What the screen offered is then out of date, and what it covers is worth seeing.
  if (hintDialog->IsShown()) PutAway();
}

void HintImage::PutAway() {
  hintID = kNoTile;
  CloseHintUpDialog();
  dialog->Hide();
  answerDialog->Hide();
  for (const auto& words : hintDialog->AllInTree<HintDialog>()) words->Object().Hide();
  CloseHintDialog();
}

void HintImage::CloseHintUpDialog() {
  // hintUpObj is the content inside the zoomed mask; its parent is the whole zoom, badges
  // included.
  if (hintUpObj) hintUpObj->Parent()->Destroy();
  hintUpDialog->Hide();
}

void HintImage::Warp() {
  Room& room = *Room::instance;
  // Needs zoomedView to be set, and UpHint shows the warp button only when it is.
  for (const auto& view : room.activeList) room.Restore(*view);
  room.Warp(zoomedView->name);
}

}  // namespace game
