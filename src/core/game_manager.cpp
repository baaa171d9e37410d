/*
 * Starts a stage: it settles which save to use, loads it, and once the scene's objects exist fades
 * in and sets them up from the progress. Creation handles the data and the start handles the
 * objects, so the other managers can be reached by then. It also sets flags in bulk and wipes the
 * stage for a restart.
 */
#include "core/game_manager.h"

#include "core/fade_manager.h"
#include "core/item_box.h"
#include "core/mini_game_manager.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/screen_shot.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr int kTweenCapacity = 1250;
constexpr int kSequenceCapacity = 125;
constexpr int kDebugCoins = 5000;

}  // namespace

void GameManager::Describe(Fields& fields) {
  fields("debug", debug)("minigame", minigame)("maxEnableFlagID", maxEnableFlagID)("items", items);
  fields("ignoreNeedFlag", ignoreNeedFlag)("forceCorrect", forceCorrect);
  fields("forceUseItem", forceUseItem)("openAllHints", openAllHints)("debugTouch", debugTouch);
  fields("showSafeArea", showSafeArea)("checkError", checkError);
  fields("screenShotMode", screenShotMode)("authoringMode", authoringMode)("language", language);
}

void GameManager::WhenCreated() {
  instance.Claim(this);
  stageName = StageNameOf(TheWorld().SceneName());
  // Has to precede the load, which then reads the save that the debug start has just written.
  if (debug) PrepareDebugStart();

  LogInfo("データロード");
  SaveManager::instance->Load();

  TheWorld().AllTweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
  TheWorld().AllTweens().KillAll();
}

void GameManager::PrepareDebugStart() {
  const SaveStep step;
  SaveData::Clear();
  LogInfo("データクリア");

  SetEnableFlags(minigame ? MiniGameManager::instance->miniGameStartFlagID : maxEnableFlagID);
  // With this mark left in place, ItemBox would take the mini-game's exchange of items as done and
  // skip it.
  TheWorld().Prefs().Remove(MiniGameManager::SwapKey(stageName));
  TheWorld().Prefs().Flush();
  SaveData::SetBool(ScreenShot::UnlockKey(stageName), false);
  SaveData::SetInt("CoinCount", kDebugCoins);
  SaveData::Save();
  LogInfo("データセット");
}

void GameManager::WhenStarted() {
  FadeManager::FadeIn(1);
  if (language == Language::Name::SYSTEM) language = DeviceLanguage();

  if (debug) {
    for (const Item::Name name : items) {
      // None and numbers that the stage does not use spawn nothing and are passed over.
      if (const auto item = ItemGenerator::instance->Spawn(name)) ItemBox::instance->SetItem(*item);
    }
  }
  SaveManager::instance->SetSceneObjects();

  arrows = FindRoot("Arrows");
  hint = FindRoot(kHintRoot);
  sideMenu = FindRoot(kSideMenuRoot);
  screenShot = FindRoot(kScreenShotRoot);
}

void GameManager::EachFrame() {
  for (const auto& root : {arrows, hint, sideMenu, screenShot}) root->SetShown(!screenShotMode);
}

void GameManager::SetEnableFlags(float lastFlagID) {
  NewFlags& table = SaveManager::instance->newFlags;
  const int last = table.PositionOf(lastFlagID);
  // Flags count from position 1, so a result below that changes nothing and saves nothing. A last
  // position of 3 sets 1, 2 and 3.
  if (last < 1) return;
  for (int position = 1; position <= last; ++position) table.newFlags[position].enable = true;
  SaveManager::instance->Save();
}

void GameManager::Restart() {
  SaveData::RemoveKeysContaining(stageName);
  SaveData::Save();

  Preferences& prefs = TheWorld().Prefs();
  // Comes after the save is written. If the game stops in between, ItemBox finds the start flag
  // unset and removes the stale mark itself.
  prefs.Remove(MiniGameManager::SwapKey(stageName));
  prefs.Remove(stageName + "_Clear");
  prefs.Flush();

  FadeManager::FadeOut(1, GameSceneOf(stageName));
}

}  // namespace game
