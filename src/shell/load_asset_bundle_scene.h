#pragma once

#include <cstdint>
#include <string>

#include "core/vocabulary.h"
#include "services/content_store.h"
#include "shell/version_stamp.h"

namespace engine {
class SlideBar;
}

namespace game {

/// Brings in the chosen stage's three bundles, from the store or from the cache, and then leaves
/// for its title scene. A stamp is stored only for a bundle that is checked and in the cache, so
/// whatever goes wrong, the copy that was there still plays offline.
class LoadAssetBundleScene final : public Component {
 public:
  static inline Instance<LoadAssetBundleScene> instance;
  /// The stage of the current or last download.
  static inline Static<std::string> loadName;

  /// Downloads nothing: the stages are part of the build.
  bool debug = false;
  Ref<Text> selectedStageName;
  Ref<SceneObject> CalculateScreen;
  Ref<Text> CalculateScreenMessage;
  Ref<SceneObject> DownloadConfirmDialog;
  Ref<SceneObject> failedDialog;
  Ref<Text> stageDataSize;
  Ref<SceneObject> loadingScreen;
  Ref<Text> progressText;
  Ref<SlideBar> progressBar;
  Ref<SceneObject> readyUI;

  void Describe(Fields& fields) override;

  /// Checks for new versions, and asks before it downloads any.
  void StartDownloadProcess();
  void LoadAllScenes();
  void CancelCalculation();
  void CancelDownload();
  /// Forgets every download. Saved games stay.
  void CleanCache();
  void UnloadAllScenes();

  /// The last step of the way, after the interstitial if there is one.
  void LeaveForTitleScene();

 private:
  /// One of the three.
  struct Part {
    int index;
    std::string objectPath;
    std::string scene;
  };

  void WhenCreated() override;
  void WhenStarted() override { MigrateLegacyStamps(); }
  void WhenQuitting() override;

  /// Takes the stage from the start dialog, and stops what was under way.
  List<Part> BeginWithSelectedStage();
  /// Waits for the request, unless the switch is thrown first.
  Routine Await(services::Request asked, const bool& cancelled);

  Routine CheckSceneMetadata(List<Part> parts);
  void AskBeforeDownloading(std::uint64_t totalBytes);

  Routine DownloadScenesSequentially(List<Part> parts);
  Routine LoadFromStore(Part part);
  Routine Download(Part part, VersionStamp stamp);
  /// False when the load cannot go on.
  bool LoadOffline(const Part& part);
  void LoadSceneFromCache(const Part& part, const std::string& cachePath);
  Routine HandOver();

  void SetProgress(const Part& part, float progress);
  void UpdateOverallProgress();
  bool AllDownloadsCompleted() const;

  List<float> downloadProgresses;
  bool isCancelledDownload = false;
  bool isCancelledCalculate = false;
  /// The store did not answer; it is not asked again until the next start of a stage.
  bool offline = false;
  services::Request request;
};

}  // namespace game
