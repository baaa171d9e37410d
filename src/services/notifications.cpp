/*
 * Keeps channels and posted notifications in memory, while the answers to the permission question
 * go to a preferences record. RequestPermission only raises a flag; the question stays open until
 * AnswerPermission lowers it and records the answer.
 */
#include "services/notifications.h"

#include <map>
#include <utility>

#include "engine/storage/preferences.h"

namespace services {
namespace {

constexpr std::string_view kPermitted = "permitted";
constexpr std::string_view kRefusals = "refusals";
constexpr int kRefusalsThatAreFinal = 2;

class WindowNotifications final : public Notifications {
 public:
  WindowNotifications(int apiLevel, engine::FileSystem& files, std::string recordPath)
      : apiLevel(apiLevel), record(files, std::move(recordPath)) {}

  // Level 32 is permitted without a look at the record; level 33 needs a recorded yes.
  bool IsPermitted() const override {
    return apiLevel < kFirstApiLevelThatAsks || record.Number(kPermitted) == 1;
  }

  bool ShouldExplainPermission() const override { return MayAsk() && record.Has(kRefusals); }
  // Opens no question when permission is already given or was refused twice.
  void RequestPermission() override { asking = MayAsk(); }

  void RegisterChannel(NotificationChannel channel) override { channels[channel.id] = channel; }

  void Post(Notification notification) override {
    if (IsPermitted() && channels.contains(notification.channel)) {
      displayed.push_back(std::move(notification));
    }
  }

  void ClearDisplayed() override { displayed.clear(); }
  bool IsAskingPermission() const override { return asking; }

  void AnswerPermission(bool allowed) override {
    // An answer without an open question is ignored, so a second click cannot count as a second
    // refusal.
    if (!std::exchange(asking, false)) return;
    if (allowed) {
      record.Set(kPermitted, 1);
    } else {
      record.Set(kRefusals, record.Number(kRefusals) + 1);
    }
    record.Flush();
  }

  const std::vector<Notification>& Displayed() const override { return displayed; }

  void DismissOldest() override {
    if (!displayed.empty()) displayed.erase(displayed.begin());
  }

 private:
  // With one refusal, 1 < 2 still allows a question; with two it does not.
  bool MayAsk() const { return !IsPermitted() && record.Number(kRefusals) < kRefusalsThatAreFinal; }

  int apiLevel;
  engine::Preferences record;
  bool asking = false;
  std::map<std::string, NotificationChannel> channels;
  std::vector<Notification> displayed;
};

}  // namespace

std::unique_ptr<Notifications> MakeWindowNotifications(int apiLevel, engine::FileSystem& files,
                                                       std::string recordPath) {
  return std::make_unique<WindowNotifications>(apiLevel, files, std::move(recordPath));
}

}  // namespace services
