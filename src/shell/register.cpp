/*
 * Makes the shell's component types, and the methods that scenes may call, known to the registry
 * under string names. RegisterShell is the entry point: it first hands out the shell's jobs to the
 * parts below, then registers the shared types and those of the select, title and clear scenes.
 * The strings are separate from the C++ identifiers, so renaming a type or method in code leaves
 * its registered name as it was.
 */
#include "shell/register.h"

#include "engine/scene/registry.h"
#include "shell/clear_scene_manager.h"
#include "shell/crown.h"
#include "shell/dialogs.h"
#include "shell/for_the_parts_below.h"
#include "shell/load_asset_bundle_scene.h"
#include "shell/notification_overlay.h"
#include "shell/push_notification_manager.h"
#include "shell/remote_config_manager.h"
#include "shell/save_notices.h"
#include "shell/select_scene_manager.h"
#include "shell/stage_manager.h"
#include "shell/stage_progress.h"
#include "shell/store_review_manager.h"
#include "shell/title_animation.h"
#include "shell/title_buttons.h"

namespace game {
namespace {

void RegisterShared(Registry& registry) {
  // Offered on the registry itself and not on one component: the methods belong to
  // ShellSceneManager, a base class that is not added here as a component of its own.
  registry.Offers("OnAppStoreButton", &ShellSceneManager::OnAppStoreButton)
      .Offers("OnLineButton", &ShellSceneManager::OnLineButton)
      .Offers("OnXButton", &ShellSceneManager::OnXButton);
  registry.Add<NeedsLink>("NeedsLink");
  registry.Add<DialogController>("DialogController").Offers("Execute", &DialogController::Execute);
  registry.Add<DialogOpener>("DialogOpener").Offers("Show", &DialogOpener::Show);
  registry.Add<SaveNotices>("SaveNotices");
}

void RegisterSelectScene(Registry& registry) {
  // An offered method may take an argument: OpenStartDialog receives the stage's label, as
  // NotificationOverlay's Answer receives a bool.
  registry.Add<SelectSceneManager>("SelectSceneManager")
      .Offers("OpenStartDialog", &SelectSceneManager::OpenStartDialog)
      .Offers("OnBGMButton", &SelectSceneManager::OnBGMButton)
      .Offers("OnSEButton", &SelectSceneManager::OnSEButton)
      .Offers("OnUpdateButton", &SelectSceneManager::OnUpdateButton)
      .Offers("OnHPButton", &SelectSceneManager::OnHPButton);
  registry.Add<StageManager>("StageManager");
  registry.Add<StageProgress>("StageProgress");
  registry.Add<Crown>("Crown");
  // UnloadAllScenes and LeaveForTitleScene are public as well but are not offered here; they are
  // meant for callers in code.
  registry.Add<LoadAssetBundleScene>("LoadAssetBundleScene")
      .Offers("StartDownloadProcess", &LoadAssetBundleScene::StartDownloadProcess)
      .Offers("LoadAllScenes", &LoadAssetBundleScene::LoadAllScenes)
      .Offers("CancelCalculation", &LoadAssetBundleScene::CancelCalculation)
      .Offers("CancelDownload", &LoadAssetBundleScene::CancelDownload)
      .Offers("CleanCache", &LoadAssetBundleScene::CleanCache);
  registry.Add<RemoteConfigManager>("RemoteConfigManager");
  // The permission check is started from code once the cloud is up, so only the player's consent
  // needs a name.
  registry.Add<PushNotificationManager>("PushNotificationManager")
      .Offers("OnCustomDialogAccepted", &PushNotificationManager::OnCustomDialogAccepted);
  registry.Add<NotificationOverlay>("NotificationOverlay")
      .Offers("Dismiss", &NotificationOverlay::Dismiss)
      .Offers("Answer", &NotificationOverlay::Answer);
}

void RegisterTitleScene(Registry& registry) {
  registry.Add<TitleSceneManager>("TitleSceneManager");
  registry.Add<TapStartHandler>("TapStartHandler");
  registry.Add<TitleDialogOKButtonHandler>("TitleDialogOKButtonHandler");
  registry.Add<AppStoreButtonHandler>("AppStoreButtonHandler");
  registry.Add<LineButtonHandler>("LineButtonHandler");
  registry.Add<XButtonHandler>("XButtonHandler");
  // TitleAnimation sends the name in its playAnimName field to its own object, so a new animation
  // method needs an entry here before a scene can choose it.
  registry.Add<TitleAnimation>("TitleAnimation")
      .Offers("Sled", &TitleAnimation::Sled)
      .Offers("Sleep", &TitleAnimation::Sleep)
      .Offers("Swing", &TitleAnimation::Swing)
      .Offers("Jump", &TitleAnimation::Jump)
      .Offers("TitleTextAnim", &TitleAnimation::TitleTextAnim)
      .Offers("HouseAdAnim", &TitleAnimation::HouseAdAnim)
      .Offers("StartButtonAnim", &TitleAnimation::StartButtonAnim)
      .Offers("StoreButtonAnim", &TitleAnimation::StoreButtonAnim)
      .Offers("TitleButtonAnim", &TitleAnimation::TitleButtonAnim);
}

void RegisterClearScene(Registry& registry) {
  registry.Add<ClearSceneManager>("ClearSceneManager")
      .Offers("OnTitleButton", &ClearSceneManager::OnTitleButton)
      .Offers("OnNextButton", &ClearSceneManager::OnNextButton)
      .Offers("OnShareButton", &ClearSceneManager::OnShareButton)
      .Offers("OnReviewButton", &ClearSceneManager::OnReviewButton);
  // Registered although StoreReviewManager::Instance can make one at run time: a scene may also
  // place its own, and an active one is found and used first.
  registry.Add<StoreReviewManager>("StoreReviewManager")
      .Offers("RequestReview", &StoreReviewManager::RequestReview);
}

}  // namespace

void RegisterShell(Registry& registry) {
  GiveShellJobsToThePartsBelow();
  RegisterShared(registry);
  RegisterSelectScene(registry);
  RegisterTitleScene(registry);
  RegisterClearScene(registry);
}

}  // namespace game
