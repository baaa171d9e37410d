/*
 * Keeps one manager alive across scene loads and destroys a surplus one as it is created.
 */
#include "core/mini_game_manager.h"

#include "core/scene_names.h"

namespace game {

void MiniGameManager::Describe(Fields& fields) {
  fields("miniGameStartFlagID", miniGameStartFlagID);
  fields("getItems", getItems)("removeItems", removeItems);
}

void MiniGameManager::WhenCreated() {
  // The new object may carry the tag itself, so a single tagged object is still accepted.
  if (instance.Claim(this) && TheWorld().Tagged("MiniGameManager").size() < 2) {
    TheWorld().KeepAcrossLoads(Object());
  } else {
    Object().Destroy();
  }
}

void MiniGameManager::WhenSceneLoaded(const std::string& sceneName) {
  if (sceneName != kSelectScene) return;
  Object().Destroy();
  LogInfo("MiniGameManagerを削除しました。");
}

}  // namespace game
