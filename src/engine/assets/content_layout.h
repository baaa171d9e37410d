#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// What the packer leaves in its output folder.
inline constexpr std::string_view kAppBundleFile = "app.bundle";
inline constexpr std::string_view kStoreFolder = "store";

/// One of the three scenes of a stage, each of which is a bundle of its own.
struct StagePart {
  std::string_view bundle;
  std::string_view sceneKind;

  /// "Park_TitleScene".
  std::string SceneName(std::string_view stage) const {
    return std::string(stage) + "_" + std::string(sceneKind);
  }
  /// Its bundle's path in the store.
  std::string StorePath(std::string_view stage) const {
    return "AssetBundles/" + std::string(stage) + "/Android/" + std::string(bundle);
  }
};

/// In the order of their build indexes.
inline constexpr std::array<StagePart, 3> kStageParts = {
    {{"title", "TitleScene"}, {"game", "GameScene"}, {"clear", "ClearScene"}}};

}  // namespace engine
