#include "core/save_manager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "core/clear_crown.h"
#include "core/game_manager.h"
#include "core/mini_game_manager.h"
#include "core/providers.h"
#include "core/save_data.h"
#include "core/scene_names.h"
#include "core/touch_manager.h"

namespace game {
namespace {

/// All that is worth saving of an item. The number may be one that the stage no longer has.
struct SavedItem {
  int name = 0;

  void Describe(Fields& fields) { fields("name", name); }
};

const std::string& Stage() { return GameManager::instance->stageName; }
std::string InventoryKey() { return Stage() + "_ItemData"; }

bool IsOutstanding(const NewFlag& flag) { return flag.flagID != 0 && !flag.enable; }

Ref<SceneObject> FindBelowRoot(std::string_view rootName, std::string_view path) {
  const auto root = FindRoot(rootName);
  return root ? root->FindChild(path) : nullptr;
}

}  // namespace

int NewFlags::PositionOf(float flagID) const {
  const auto found = std::ranges::find(newFlags, flagID, &NewFlag::flagID);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

void SaveManager::Describe(Fields& fields) {
  fields("newFlags", newFlags)("hintDialog", hintDialog)("screenShot", screenShot);
}

void SaveManager::WhenCreated() {
  if (instance.Claim(this)) {
    TheWorld().KeepAcrossLoads(Object());
    return;
  }
  // The one that stayed carries on with what this scene says, as if it had come with it.
  instance->newFlags = newFlags;
  instance->hintDialog = hintDialog;
  instance->screenShot = screenShot;
  Object().Destroy();
}

void SaveManager::WhenSceneLoaded(const std::string& sceneName) {
  if (sceneName == kSelectScene) Object().Destroy();
}

void SaveManager::Load() {
  ResetFlags();
  if (!SaveData::ContainsKey(Stage())) {
    LogInfo("セーブデータなし");
    return;
  }
  LogInfo("セーブデータあり");
  TakeUp(SaveData::GetClass<NewFlags>(Stage()));
}

void SaveManager::TakeUp(const NewFlags& saved) {
  // The stage's own table says which flags there are and in what order. A save from before an
  // update to the stage brings only the done-state of the flags that are still in it.
  std::map<float, bool> done;
  for (const NewFlag& flag : saved) {
    if (flag.flagID != 0) done[flag.flagID] |= flag.enable;
  }
  List<float> unknown;
  for (NewFlag& flag : newFlags) {
    const auto found = done.find(flag.flagID);
    if (found != done.end()) {
      flag.enable = found->second;
    } else if (flag.flagID != 0) {
      unknown.push_back(flag.flagID);
    }
  }

  const auto ids = [](const NewFlags& table) {
    List<float> list;
    for (const NewFlag& flag : table) list.push_back(flag.flagID);
    return list;
  };
  if (saved.newFlags.empty() || ids(saved) == ids(newFlags)) return;
  LogWarning(
      "The saved flags of {} were written for another version of the stage, and are "
      "carried over to its {} flags",
      Stage(), newFlags.newFlags.size());
  if (!unknown.empty()) LogInfo("Flags that the save did not have: {}", fmt::join(unknown, ", "));
  List<std::string> dropped;
  for (const auto& [id, enable] : done) {
    if (newFlags.PositionOf(id) < 0)
      dropped.push_back(fmt::format("{} ({})", id, enable ? "done" : "not done"));
  }
  if (!dropped.empty()) {
    LogWarning("Saved flags that the stage no longer has, dropped: {}", fmt::join(dropped, ", "));
  }
}

void SaveManager::Save() const {
  SaveData::SetClass(Stage(), newFlags);
  SaveData::Save();
}

void SaveManager::ResetFlags() {
  for (NewFlag& flag : newFlags) flag.enable = false;
}

bool SaveManager::CheckEnableFlag(float enableFlagID) const {
  const int position = newFlags.PositionOf(enableFlagID);
  return enableFlagID != 0 && position >= 0 && newFlags.newFlags[position].enable;
}

bool SaveManager::CheckNeedFlagIDs(const List<float>& needFlagIDs) const {
  return !needFlagIDs.empty() &&
         std::ranges::all_of(needFlagIDs, [&](float id) { return CheckEnableFlag(id); });
}

bool SaveManager::AreAllBeforeTrue(float enableFlagID) const {
  const int position = newFlags.PositionOf(enableFlagID);
  if (position < 0) {
    LogWarning("FlagID {} が見つかりません。", enableFlagID);
    return false;
  }
  return std::none_of(newFlags.begin(), newFlags.begin() + position + 1, IsOutstanding);
}

int SaveManager::GetMinEnableFlag() const {
  const auto next = std::ranges::find_if(newFlags, IsOutstanding);
  return next == newFlags.end() ? -1 : static_cast<int>(next - newFlags.begin());
}

void SaveManager::SetEnableFlag(float enableFlagID) {
  if (enableFlagID == 0) return;
  // That one is set from the clear scene, where there is neither a hint nor a snapshot.
  const bool startsMiniGame = enableFlagID == MiniGameManager::instance->miniGameStartFlagID;

  if (!startsMiniGame) ResetHintFor(enableFlagID);
  for (NewFlag& flag : newFlags) flag.enable |= flag.flagID == enableFlagID;
  // The gold crown is saved with the step that earns it: should the app die on the way to the
  // clear scene, the step would be done for good and nothing would award the crown again.
  ForEachProvider<ClearCrown>([&](const ClearCrown& crown) { crown.KeepEarnedBy(*this); });
  Save();
  if (!startsMiniGame) RefreshSnapshot();
  TouchManager::FollowFlags();
}

void SaveManager::SaveItemData(const List<Item>& itemData) const {
  List<SavedItem> saved;
  for (const Item& item : itemData) saved.push_back({static_cast<int>(item.name)});
  SaveData::SetList(InventoryKey(), std::move(saved));
  SaveData::Save();
}

List<Item> SaveManager::LoadItemData() const {
  SaveData::RenameKey(Stage() + "ItemData", InventoryKey());
  SaveData::Save();

  List<Item> items;
  for (const SavedItem& saved : SaveData::GetList<SavedItem>(InventoryKey())) {
    items.emplace_back().name = static_cast<Item::Name>(saved.name);
  }
  return items;
}

void SaveManager::SaveDebugData() const {
  const GameManager& game = *GameManager::instance;
  SaveData::SetBool("ForceCorrect", game.forceCorrect);
  SaveData::SetBool("ForceUseItem", game.forceUseItem);
  SaveData::SetBool("OpenAllHints", game.openAllHints);
  SaveData::SetBool("DebugTouch", game.debugTouch);
}

void SaveManager::SetSceneObjects() {
  if (!hintDialog) hintDialog = FindBelowRoot(kHintRoot, "Panel/HintDialog");
  if (!screenShot) screenShot = FindBelowRoot(kScreenShotRoot, "Panel/ShotMenu/ScreenShot");
}

}  // namespace game
