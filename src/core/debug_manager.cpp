/*
 * Drives the debug dialog and its readouts. The game's switches are copied into the checkboxes at
 * the start, and each toggle copies its checkbox back and saves. Every frame shows the current
 * view and the last flag reached, while the other commands jump to a flag or hand out an item.
 * Nearly all of it works through the managers' shared instances, so those must exist before it
 * starts.
 */
#include "core/debug_manager.h"

#include "core/fade_manager.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/mini_game_manager.h"
#include "core/number_text.h"
#include "core/providers.h"
#include "core/puzzle_needs.h"
#include "core/room.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/tap_log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace game {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// Takes the first control of that type and name anywhere in the dialog's tree, or an empty
// reference. WhenStarted uses the checkboxes and the dropdown without a test, so the names must
// match those in the scene.
template <class T>
Ref<T> FindControl(const SceneObject& dialog, std::string_view name) {
  for (const auto& control : dialog.AllInTree<T>()) {
    if (control->Object().name == name) return control;
  }
  return {};
}

void Apply(const Checkbox& toggle, bool& gameSwitch) {
  gameSwitch = toggle.on;
  SaveManager::instance->SaveDebugData();
}

List<Item::Name> StageItems() {
  List<Item::Name> names;
  for (const Item& item : ItemListEntity::instance->itemList) {
    if (item.name != Item::Name::None) names.push_back(item.name);
  }
  return names;
}

// The entry before the first flag still to come is the last one reached: a next position of 3
// reads entry 2. A negative position means none is left, so the final entry counts. With nothing
// reached, or an empty table, the result is 0.
float LastFlagReached() {
  const auto& table = SaveManager::instance->newFlags.newFlags;
  const int next = SaveManager::instance->GetMinEnableFlag();
  const int last = (next < 0 ? table.Count() : next) - 1;
  return last < 0 ? 0 : table[last].flagID;
}

}  // namespace

void DebugManager::Describe(Fields& fields) {
  fields("safeAreas", safeAreas)("backID", backID)("flagID", flagID);
  fields("answerNeedFlagID", answerNeedFlagID)("debugTouchSprite", debugTouchSprite);
  fields("debugDialog", debugDialog);
}

void DebugManager::WhenCreated() {
  instance.Claim(this);
  forceCorrectToggle = FindControl<Checkbox>(*debugDialog, "ForceCorrectToggle");
  forceUseItemToggle = FindControl<Checkbox>(*debugDialog, "ForceUseItemToggle");
  openAllHintsToggle = FindControl<Checkbox>(*debugDialog, "OpenAllHintsToggle");
  debugTouchToggle = FindControl<Checkbox>(*debugDialog, "DebugTouchToggle");
  inputEnableFlagID = FindControl<TextField>(*debugDialog, "FlagField");
  inputGetItem = FindControl<Dropdown>(*debugDialog, "Dropdown");
}

void DebugManager::WhenStarted() {
  const GameManager& game = *GameManager::instance;
  for (const auto& frame : safeAreas) frame->SetShown(game.showSafeArea);
  forceCorrectToggle->on = game.forceCorrect;
  forceUseItemToggle->on = game.forceUseItem;
  openAllHintsToggle->on = game.openAllHints;
  debugTouchToggle->on = game.debugTouch;
  // GetItem reads the dropdown's value as a position in StageItems, so the options must be exactly
  // that list in that order, with none in the dropdown beforehand.
  for (const Item::Name name : StageItems()) inputGetItem->options.emplace_back(NameOf(name));
}

void DebugManager::EachFrame() {
  const auto view = Room::instance->CurrentView();
  backID->text = view ? "Back_" + view->name : "Error!";
  backID->color = view ? kBlack : kRed;
  flagID->text = "Flag:" + JoinIds({LastFlagReached()});
}

// Needs a current view, unlike EachFrame, which copes without one. The label is hidden when no
// provider answers for the view; an answer with an empty list still shows it, as not set.
void DebugManager::CheckAnswerNeedFlagID() const {
  const SceneObject& view = *Room::instance->CurrentView();
  const auto needs = Providers<PuzzleNeeds>::First(
      [&](const PuzzleNeeds& puzzles) { return puzzles.NeedFlagsOn(view); });
  answerNeedFlagID->Object().SetShown(needs.has_value());
  if (!needs) return;
  const auto& needed = *needs;
  answerNeedFlagID->text = "NeedFlag:" + (needed.empty() ? "未設定" : JoinIds(needed));
}

void DebugManager::ToggleForceCorrect() {
  Apply(*forceCorrectToggle, GameManager::instance->forceCorrect);
}
void DebugManager::ToggleForceUseItem() {
  Apply(*forceUseItemToggle, GameManager::instance->forceUseItem);
}
void DebugManager::ToggleOpenAllHints() {
  Apply(*openAllHintsToggle, GameManager::instance->openAllHints);
}
void DebugManager::ToggleDebugTouch() {
  Apply(*debugTouchToggle, GameManager::instance->debugTouch);
}

void DebugManager::ApplyEnableFlagID() {
  const std::string& typed = inputEnableFlagID->text;
  const auto lastFlagID = typed.empty() ? 0.f : ParseNumber<float>(typed);
  // The first test is for text that is not a number, not for zero. An empty field counts as 0 and,
  // like a typed 0, passes only if the stage has a flag 0.
  if (!lastFlagID || SaveManager::instance->newFlags.PositionOf(*lastFlagID) < 0) {
    LogWarning("\"{}\" is none of this stage's flags", typed);
    return;
  }

  // Held until the function returns, so it spans the wipe, the reload and the new flags.
  const SaveStep step;
  SaveData::Clear();
  SaveData::Save();
  TheWorld().Prefs().Remove(MiniGameManager::SwapKey(GameManager::instance->stageName));
  // Loading after the wipe makes the manager take up the emptied save, so that SetEnableFlags does
  // not build on the old progress. The scene is entered last, once the flags are set.
  SaveManager::instance->Load();
  GameManager::instance->SetEnableFlags(*lastFlagID);
  FadeManager::FadeOut(0.3f, kGameSceneIndex);
}

void DebugManager::GetItem() {
  // The list is built anew with the same filter that filled the dropdown, which leaves out None;
  // changing one without the other would hand out the wrong item.
  const Item::Name chosen = StageItems()[inputGetItem->value];
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(chosen).value());
}

}  // namespace game
