#pragma once

#include <string>
#include <string_view>

#include "core/vocabulary.h"

namespace game {

inline constexpr std::string_view kSelectScene = "SelectScene";

/// Build indexes. The entry is the select scene, or a single-stage build's title; the other two are
/// the current stage's.
inline constexpr int kEntrySceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;
inline constexpr int kClearSceneIndex = 2;

/// "Park" for "Park_GameScene".
inline std::string StageNameOf(std::string_view sceneName) {
  return std::string(sceneName.substr(0, sceneName.find('_')));
}
inline std::string TitleSceneOf(const std::string& stageName) { return stageName + "_TitleScene"; }
/// Whether the scene is one of the stages' title scenes.
inline bool IsTitleScene(std::string_view sceneName) {
  return sceneName.find("TitleScene") != std::string_view::npos;
}
inline std::string GameSceneOf(const std::string& stageName) { return stageName + "_GameScene"; }
inline std::string ClearSceneOf(const std::string& stageName) { return stageName + "_ClearScene"; }

/// The root canvases. A view is played under the first; under the others there are only copies.
inline constexpr std::string_view kGameRoot = "CanvasGame";
inline constexpr std::string_view kHintRoot = "Hint";
inline constexpr std::string_view kScreenShotRoot = "ScreenShot";
inline constexpr std::string_view kGuideRoot = "Guide";
inline constexpr std::string_view kSideMenuRoot = "SideMenu";
inline constexpr std::string_view kItemDialogRoot = "ItemDialog";
inline constexpr std::string_view kClearRoot = "ClearCanvas";

inline bool IsUnder(const SceneObject& object, std::string_view root) {
  return object.Root().name == root;
}

/// True for the top of a copy, not for what is inside it.
inline bool IsCopy(const SceneObject& object) {
  return object.name.find("Clone") != std::string::npos;
}

/// The scene's root of that name, shown or not; empty when there is none.
Ref<SceneObject> FindRoot(std::string_view name);

}  // namespace game
