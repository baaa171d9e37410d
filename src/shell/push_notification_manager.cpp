/*
 * Waits for the cloud services to come up and a second later either sets up messaging, shows the
 * game's own explanation or does nothing. Accepting the explanation leads to the system's
 * question, and a second after that the permission is looked at again. Setup registers the channel
 * and subscribes to messages. The time of the last explanation is kept in the save data, but the
 * mark that the system has been asked is kept in the preferences.
 */
#include "shell/push_notification_manager.h"

#include "core/busy.h"
#include "core/save_data.h"
#include "engine/storage/preferences.h"
#include "services/messaging.h"
#include "services/notifications.h"
#include "services/services.h"
#include "shell/remote_config_manager.h"

namespace game {
namespace {

// Registration and posting both use this id, so a message lands in the channel that
// SetupCloudMessaging describes.
constexpr auto kChannel = "AddNewStage_channel";
constexpr auto kLastDialogKey = "LastNotificationDialog";
constexpr auto kHasRequestedKey = "HasRequestedNotificationPermission";

/// A file time counts tenths of a microsecond from the start of 1601.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601ToUnixEpoch = 11'644'473'600;
// The int part stops at 604,800 before the 64-bit factor comes in; the whole is 6,048,000,000,000
// ticks.
constexpr std::int64_t kTicksPerWeek = 7 * 24 * 60 * 60 * kTicksPerSecond;

std::int64_t FileTimeNow() {
  return (TheWorld().Now().unixSeconds + kSecondsFrom1601ToUnixEpoch) * kTicksPerSecond;
}

services::Notifications& Tray() { return *services::Get().notifications; }

// A body that is present wins, then the data entry "message", then the fixed text.
std::string BodyOf(const services::PushMessage& message) {
  if (message.body) return *message.body;
  const auto entry = message.data.find("message");
  return entry != message.data.end() ? entry->second : "Latchkey News";
}

void ShowMessage(const services::PushMessage& message) {
  LogInfo("📩 受信したメッセージ: {}", message.id);
  // A missing title and an empty one are treated alike, which also makes the dereference below
  // valid.
  if (message.title.value_or("").empty()) {
    return LogInfo("🚫 タイトルがないため、プッシュ通知を表示しません。");
  }
  Tray().Post({.channel = kChannel,
               .title = *message.title,
               .text = BodyOf(message),
               .smallIcon = "push_small",
               .color = {0.61960787f, 0.42352942f, 0, 1}});
  LogInfo("📩 フォアグラウンド時のプッシュ通知を表示しました。");
}

}  // namespace

void PushNotificationManager::Describe(Fields& fields) {
  fields("pushNotificationDialog", pushNotificationDialog);
  fields("pushNotificationDialogForAndroid", pushNotificationDialogForAndroid);
  fields("waitForFirstCrown", waitForFirstCrown);
}

void PushNotificationManager::WhenCreated() {
  RemoteConfigManager::OnCloudInitialized->Add(this, [this] {
    checkScheduled = true;
    NewSequence().Wait(1).Do([this] {
      // Cleared before the check, so the busy condition has ended by the time the explanation is
      // up and waits for a tap.
      checkScheduled = false;
      CheckAndroidNotificationPermission();
    });
  });
  // The explanation comes a second after the list; a tap meanwhile lands on what it will cover.
  BusyWhile(
      *this, [this] { return checkScheduled && WillExplain(); }, TapsMeanwhile::AreTaken);
}

// Repeats the conditions of CheckAndroidNotificationPermission and ExplainAtMostWeekly without
// their effects. A condition changed there has to change here too, or taps are held back for a
// dialog that does not come.
bool PushNotificationManager::WillExplain() const {
  return services::Get().device.apiLevel >= services::kFirstApiLevelThatAsks &&
         !Tray().IsPermitted() &&
         (!waitForFirstCrown || SaveData::ContainsKeyWithSubstring("Crown")) &&
         SaveData::GetLong(kLastDialogKey) <= FileTimeNow() - kTicksPerWeek;
}

void PushNotificationManager::WhenFocusChanges(bool focused) {
  if (!focused) return;
  LogInfo("🔄 アプリがフォアグラウンドに戻った！");
  Tray().ClearDisplayed();
}

void PushNotificationManager::CheckAndroidNotificationPermission() {
  LogInfo("📩 Android の通知許可ステータスを確認中...");
  if (services::Get().device.apiLevel < services::kFirstApiLevelThatAsks) {
    LogInfo("✅ Android 12 以下を検出。通知の許可リクエストは不要です。");
    return SetupCloudMessaging();
  }

  LogInfo("🔍 Android 13 (API 33) 以上を検出。通知の許可を確認します。");
  if (Tray().IsPermitted()) {
    LogInfo("✅ 通知はすでに許可されています。メッセージングを設定します。");
    SetupCloudMessaging();
  } else if (!waitForFirstCrown || SaveData::ContainsKeyWithSubstring("Crown")) {
    ExplainAtMostWeekly();
  }
}

void PushNotificationManager::ExplainAtMostWeekly() {
  LogInfo("⚠️ 通知が未設定。前回のダイアログ表示日時を確認...");
  // After six days this returns; after exactly seven the two sides are equal and the dialog is
  // shown.
  if (SaveData::GetLong(kLastDialogKey) > FileTimeNow() - kTicksPerWeek) {
    return LogInfo("📅 まだ1週間経過していないため、ダイアログを表示しません。");
  }
  LogInfo("📅 1週間経過したため、カスタムダイアログを表示します。");
  pushNotificationDialogForAndroid->Show();
  // Stored on showing, not on an answer, so a player who ignores the dialog is also left alone for
  // a week.
  SaveData::SetLong(kLastDialogKey, FileTimeNow());
  SaveData::Save();
}

void PushNotificationManager::OnCustomDialogAccepted() {
  LogInfo("✅ ユーザーが通知を許可しました。システムの許可ダイアログを表示します。");
  pushNotificationDialogForAndroid->Hide();
  Run(RequestPermission());
}

Routine PushNotificationManager::RequestPermission() {
  co_await RealSeconds(0.3f);
  // On Android the rationale query is false both before the first request and after a lasting
  // refusal. The stored mark tells the two apart, so it has to be tested first.
  if (!TheWorld().Prefs().Has(kHasRequestedKey)) {
    LogInfo("📩 初回の通知許可リクエスト。システムダイアログを表示します。");
  } else if (Tray().ShouldExplainPermission()) {
    LogInfo(
        "⚠️ "
        "通知の許可が拒否されていますが、再リクエストが可能です。");
  } else {
    co_return LogInfo("🚨 ユーザーが「今後表示しない」を選択。設定アプリへの誘導が必要です。");
  }
  Tray().RequestPermission();
  co_await CheckAnswer();
}

/// An answer that takes longer counts from the next start.
Routine PushNotificationManager::CheckAnswer() {
  co_await Seconds(1);
  if (Tray().IsPermitted()) {
    LogInfo("✅ ユーザーが通知を許可しました。メッセージングを設定します。");
    SetupCloudMessaging();
  } else {
    LogInfo("❌ ユーザーが通知の許可を拒否しました。");
  }
  // Written whatever the answer was, because it records the asking and not the permission.
  TheWorld().Prefs().Set(kHasRequestedKey, 1);
  TheWorld().Prefs().Flush();
}

void PushNotificationManager::SetupCloudMessaging() {
  using Channel = services::NotificationChannel;
  Tray().RegisterChannel({.id = kChannel,
                          .name = "新作ステージの公開",
                          .description = "新作ステージの公開をお知らせします🌟",
                          .importance = Channel::Importance::High,
                          .lockScreen = Channel::LockScreen::Private,
                          .showsBadge = true});
  LogInfo("✅ Android の通知チャンネルが設定されました。");

  // The exchange hands back the old value, so only the first call of a run subscribes, while the
  // channel is registered on each call.
  if (!std::exchange(*subscribed, true)) {
    // The token identifies the player's device, so it stays out of the log.
    services::Get().messaging->Subscribe(
        {.onToken = [](const std::string&) {}, .onMessage = ShowMessage});
  }
  LogInfo("✅ メッセージングの設定が完了しました。");
}

}  // namespace game
