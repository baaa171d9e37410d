/*
 * Brings a stage's bundles from the store or the disk cache into the mounted library, then leads
 * on to the title scene. StartDownloadProcess compares stamps first and either loads at once or
 * asks the player; LoadAllScenes then starts the routine that takes the parts one after another.
 * The routines share the current request, the offline flag and the cancel flags, so only one of
 * them may be at work at a time. Whether the stage is complete is read from the parts' progress at
 * the end.
 */
#include "shell/load_asset_bundle_scene.h"

#include <algorithm>
#include <numeric>

#include "core/busy.h"
#include "core/fade_manager.h"
#include "core/language.h"
#include "core/save_data.h"
#include "core/scene_names.h"
#include "engine/assets/bundle_library.h"
#include "engine/assets/content_layout.h"
#include "engine/storage/file_system.h"
#include "engine/ui/slide_bar.h"
#include "engine/ui/text.h"
#include "services/services.h"
#include "shell/ad_breaks.h"
#include "shell/asset_bundle_cache.h"
#include "shell/cache_folder.h"
#include "shell/select_scene_manager.h"

namespace game {
namespace {

using Status = services::Transfer::Status;

constexpr float kReadySeconds = 1.5f;
constexpr float kBytesPerMegabyte = 1 << 20;

services::ContentStore& Store() { return *services::Get().store; }

/// Throws unless the bytes are a sound bundle whose scene can be built.
std::shared_ptr<const Bundle> OpenChecked(std::string_view bytes, const std::string& scene) {
  auto bundle = Bundle::Open(bytes);
  TheBundles().Verify(*bundle, scene);
  return bundle;
}

/// Empty when the file is missing or damaged.
std::shared_ptr<const Bundle> OpenCached(const std::string& path, const std::string& scene) try {
  const auto bytes = TheWorld().Files().Read(path);
  // A missing file is an ordinary miss and goes unlogged, while a damaged one throws and is logged
  // below. The caller gets null for both.
  return bytes ? OpenChecked(*bytes, scene) : nullptr;
} catch (const std::exception& error) {
  LogWarning("{} is damaged: {}", path, error.what());
  return nullptr;
}

/// A disk that is full costs the offline copy, not today's game.
void KeepForOffline(const std::string& objectPath, VersionStamp stamp, std::string_view bytes) try {
  // The order matters: if writing the file fails, the old stamp still points to the old version,
  // which has not been removed yet and can serve offline.
  FileInCache(objectPath, stamp, bytes);
  StoreStamp(objectPath, stamp);
  KeepOnlyVersion(objectPath, stamp);
} catch (const FileError& error) {
  LogError("Failed to cache {}: {}", objectPath, error.what());
}

void LogMetadataFailure(const std::string& objectPath, const services::Transfer& answer) {
  LogError("Failed to get metadata for {}: {}", objectPath, answer.error);
}

}  // namespace

void LoadAssetBundleScene::Describe(Fields& fields) {
  fields("debug", debug)("selectedStageName", selectedStageName);
  fields("CalculateScreen", CalculateScreen)("CalculateScreenMessage", CalculateScreenMessage);
  fields("DownloadConfirmDialog", DownloadConfirmDialog)("failedDialog", failedDialog);
  fields("stageDataSize", stageDataSize)("loadingScreen", loadingScreen);
  fields("progressText", progressText)("progressBar", progressBar)("readyUI", readyUI);
}

void LoadAssetBundleScene::WhenCreated() {
  instance.Claim(this);
  // It stands for a moment and takes no tap, before the stage's title comes.
  BusyWhile(*this, [this] { return readyUI && readyUI->IsActive(); });
  // While the sizes are asked for, or the parts come down, the box's Cancel takes a tap, but what
  // comes next (the question, the ready box) is still on its way.
  BusyWhile(
      *this,
      [this] {
        return (CalculateScreen && CalculateScreen->IsActive()) ||
               (loadingScreen && loadingScreen->IsActive());
      },
      TapsMeanwhile::AreTaken);
  AssetBundleCache::UnloadAllBundles();
}

void LoadAssetBundleScene::WhenQuitting() {
  LogInfo("Application is quitting.");
  if (!request || request->Done()) return;
  request->Abort();
  LogInfo("Download aborted due to application quit.");
}

List<LoadAssetBundleScene::Part> LoadAssetBundleScene::BeginWithSelectedStage() {
  // Ends a check or download from an earlier tap, which would otherwise go on using the same
  // request and flags.
  StopRoutines();
  *loadName = StageKeyOf(selectedStageName->text);

  List<Part> parts;
  for (const StagePart& part : kStageParts) {
    // The count before the push is the part's index: 0 for the first, 1 for the second. It later
    // picks the part's slot in downloadProgresses.
    parts.push_back({parts.Count(), part.StorePath(*loadName), part.SceneName(*loadName)});
  }
  return parts;
}

// The flag comes by reference, so a cancel during the wait ends the loop; a copy would keep its
// first value. The answer stays in request, where the caller reads it.
Routine LoadAssetBundleScene::Await(services::Request asked, const bool& cancelled) {
  request = std::move(asked);
  while (!request->Done() && !cancelled) co_await NextFrame();
  request->Abort();
  // Other failures leave offline alone, and callers find them through Succeeded.
  if (request->status == Status::Unreachable) {
    LogInfo("The store cannot be reached: {}", request->error);
    offline = true;
  }
}

void LoadAssetBundleScene::StartDownloadProcess() {
  // Reset here and not in LoadAllScenes, so that when the check finds the store out of reach, the
  // loading goes straight to the cache.
  offline = false;
  Run(CheckSceneMetadata(BeginWithSelectedStage()));
}

Routine LoadAssetBundleScene::CheckSceneMetadata(List<Part> parts) {
  isCancelledCalculate = false;
  CalculateScreen->Show();
  bool allCached = true;
  std::uint64_t totalBytes = 0;

  for (const Part& part : parts) {
    CalculateScreenMessage->text = fmt::format("Checking... {}/{}", part.index + 1, parts.size());
    co_await Await(Store().Describe(part.objectPath), isCancelledCalculate);
    if (isCancelledCalculate || offline) break;

    // The size is unknown, so the total leaves it out, but the player is still asked.
    if (!request->Succeeded()) {
      LogMetadataFailure(part.objectPath, *request);
      allCached = false;
    } else if (auto stamp = VersionStamp::Of(request->updated);
               stamp != StoredStamp(part.objectPath)) {
      // A part with no stored stamp comes here as well as a changed one.
      LogInfo("Updating cache for {}. New hash: {}", part.objectPath, stamp.Text());
      allCached = false;
      totalBytes += request->size;
    }
  }

  CalculateScreen->Hide();
  // Cancel and offline are tested before allCached, which may still be true after the loop broke
  // off early.
  if (isCancelledCalculate) {
    LogInfo("メタデータチェックがキャンセルされました。");
  } else if (offline) {
    // LoadAllScenes calls StopRoutines, so nothing may follow it in this routine.
    LoadAllScenes();
  } else if (allCached) {
    // Only stamps were compared. LoadFromStore opens the files and downloads again what is missing
    // or damaged.
    LogInfo("All scenes are cached and up-to-date. No download required.");
    LoadAllScenes();
  } else {
    AskBeforeDownloading(totalBytes);
  }
}

void LoadAssetBundleScene::CancelCalculation() {
  // The exchange raises the flag and lets only the first of several taps write to the log.
  if (!std::exchange(isCancelledCalculate, true)) LogInfo("サイズ計算をキャンセルします。");
}

void LoadAssetBundleScene::AskBeforeDownloading(std::uint64_t totalBytes) {
  const Translations about{.jp = "約", .en = "About", .ko = "약", .cn = "约", .tw = "約"};
  DownloadConfirmDialog->Show();
  stageDataSize->text =
      fmt::format("（{}{:.2f} MB）", about.In(CurrentLanguage()), totalBytes / kBytesPerMegabyte);
}

void LoadAssetBundleScene::LoadAllScenes() {
  List<Part> parts = BeginWithSelectedStage();
  // Goes to the title scene without loading a bundle.
  if (debug) {
    RemoveBannerIfShowing(BannerPlace::TitleBottom);
    FadeManager::FadeOut(1, TitleSceneOf(*loadName));
    return;
  }
  isCancelledDownload = false;
  // One slot for each part, and made before UpdateOverallProgress, which divides by their count.
  downloadProgresses.assign(parts.size(), 0);
  UpdateOverallProgress();
  loadingScreen->Show();
  Run(DownloadScenesSequentially(std::move(parts)));
}

// Parts are taken by value here and in the routines below, since a routine can outlast the
// variables of the call that started it.
Routine LoadAssetBundleScene::DownloadScenesSequentially(List<Part> parts) {
  // An earlier attempt may have left an older version under the same address.
  AssetBundleCache::UnloadAllBundles();

  for (const Part& part : parts) {
    // LoadFromStore may itself find the store out of reach. The next line then tries the cache for
    // the same part.
    if (!offline) co_await LoadFromStore(part);
    if (!isCancelledDownload && offline && !LoadOffline(part)) {
      // The break skips the cancel test below, so this ends with failedDialog, while a player's
      // cancel closes quietly.
      CancelDownload();
      break;
    }
    // Lets the bar be drawn and a cancel come in, even when the part was loaded without waiting.
    co_await NextFrame();
    if (isCancelledDownload) {
      loadingScreen->Hide();
      co_return;
    }
  }

  loadingScreen->Hide();
  if (AllDownloadsCompleted()) {
    co_await HandOver();
  } else {
    failedDialog->Show();
  }
}

Routine LoadAssetBundleScene::LoadFromStore(Part part) {
  co_await Await(Store().Describe(part.objectPath), isCancelledDownload);
  if (isCancelledDownload || offline) co_return;
  // The part's progress stays at 0. The loop still tries the others, and failedDialog shows at the
  // end.
  if (!request->Succeeded()) co_return LogMetadataFailure(part.objectPath, *request);

  const auto stamp = VersionStamp::Of(request->updated);
  if (auto cached = OpenCached(GetCachePath(part.objectPath, stamp), part.scene)) {
    // KeepForOffline writes the file before the stamp, so a file can be there without it. Storing
    // it now keeps the next check from asking for a download.
    if (stamp != StoredStamp(part.objectPath)) StoreStamp(part.objectPath, stamp);
    AssetBundleCache::AddBundle(Store().UrlOf(part.objectPath), std::move(cached));
    SetProgress(part, 1);
  } else {
    co_await Download(part, stamp);
  }
}

Routine LoadAssetBundleScene::Download(Part part, VersionStamp stamp) {
  const std::string url = Store().UrlOf(part.objectPath);
  request = Store().Download(url, Bundle::kMostBytes);
  // Waits here and not through Await, to move the bar every frame. A connection lost at this point
  // fails the part without raising offline.
  while (!request->Done() && !isCancelledDownload) {
    SetProgress(part, request->progress);
    co_await NextFrame();
  }
  if (isCancelledDownload) {
    request->Abort();
    co_return LogInfo("Download cancelled: {}", url);
  }

  try {
    if (!request->Succeeded()) throw Fault(request->error);
    const std::string bytes = std::move(request->body);
    // Checked before it is kept, so a damaged download reaches neither the cache nor the stored
    // stamp.
    auto bundle = OpenChecked(bytes, part.scene);
    KeepForOffline(part.objectPath, stamp, bytes);
    LogInfo("Downloaded and loaded: {}", url);
    AssetBundleCache::AddBundle(url, std::move(bundle));
    SetProgress(part, 1);
  } catch (const std::exception& error) {
    LogError("Failed to download {}: {}", url, error.what());
  }
}

bool LoadAssetBundleScene::LoadOffline(const Part& part) {
  // The store cannot name its newest version now, so the stamp kept with the last copy picks the
  // file.
  const auto stamp = StoredStamp(part.objectPath);
  if (!stamp) {
    LogError("No saved hash for: {}", part.objectPath);
    return false;
  }
  const std::string cachePath = GetCachePath(part.objectPath, *stamp);
  if (!TheWorld().Files().Exists(cachePath)) {
    LogError("No cache found for: {}", part.objectPath);
    return false;
  }
  LogInfo("Using cached version for: {}", part.objectPath);
  // A damaged file still gives true: the loop goes on, but the part's progress stays at 0 and the
  // stage does not count as complete.
  LoadSceneFromCache(part, cachePath);
  return true;
}

void LoadAssetBundleScene::LoadSceneFromCache(const Part& part, const std::string& cachePath) {
  LogInfo("Loading AssetBundle from cache: {}", cachePath);
  auto bundle = OpenCached(cachePath, part.scene);
  if (!bundle) return LogError("Failed to load AssetBundle from cache: {}", cachePath);

  AssetBundleCache::AddBundle(cachePath, std::move(bundle));
  SetProgress(part, 1);
  LogInfo("Loaded AssetBundle from cache: {}", part.scene);
}

void LoadAssetBundleScene::CancelDownload() {
  // Only raises the flag; the waiting routine sees it and aborts the request.
  isCancelledDownload = true;
  LogInfo("Cancelling download...");
}

Routine LoadAssetBundleScene::HandOver() {
  readyUI->Show();
  co_await Seconds(kReadySeconds);
  readyUI->Hide();

  // With ads, this routine ends at the interstitial and does not call LeaveForTitleScene itself.
  if (AdsAreRemoved()) {
    RemoveBannerIfShowing(BannerPlace::TitleBottom);
    LeaveForTitleScene();
  } else {
    ShowInterstitial(AdBreak::AfterDownload);
  }
}

void LoadAssetBundleScene::LeaveForTitleScene() {
  LogInfo("All scenes downloaded successfully.");
  loadingScreen->Hide();
  FadeManager::FadeOut(1, TitleSceneOf(*loadName));
}

void LoadAssetBundleScene::SetProgress(const Part& part, float progress) {
  downloadProgresses[part.index] = progress;
  UpdateOverallProgress();
}

void LoadAssetBundleScene::UpdateOverallProgress() {
  // The bar shows the mean of the parts, whatever their sizes: 1, 1, 0.5 and 0 give 0.625, or
  // "62.50%". The start value 0.f keeps the sum from being cut to whole numbers.
  const float sum = std::accumulate(downloadProgresses.begin(), downloadProgresses.end(), 0.f);
  progressBar->value = sum / downloadProgresses.Count();
  progressText->text = fmt::format("{:.2f}%", progressBar->value * 100);
}

bool LoadAssetBundleScene::AllDownloadsCompleted() const {
  return std::ranges::all_of(downloadProgresses, [](float progress) { return progress >= 1; });
}

void LoadAssetBundleScene::CleanCache() {
  LogInfo("キャッシュのパス {}", BundleCacheFolder());
  UnloadAllScenes();
  // The stamps must go with the files. One left behind would make the next check take its part for
  // up to date.
  SaveData::RemoveKeysContaining(kStampKeyPrefix);
  SaveData::Save();
}

// Works on the disk alone; bundles that are mounted stay mounted.
void LoadAssetBundleScene::UnloadAllScenes() {
  FileSystem& files = TheWorld().Files();
  if (!files.Exists(BundleCacheFolder())) return LogWarning("Cache directory does not exist.");
  files.Remove(BundleCacheFolder());
  LogInfo("Cache directory has been deleted.");
}

}  // namespace game
