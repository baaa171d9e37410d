#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace engine {
class FileSystem;
}

namespace services {

/// From this API level on, an app needs the player's permission to post.
inline constexpr int kFirstApiLevelThatAsks = 33;

struct NotificationChannel {
  enum class Importance { Low, Normal, High };
  enum class LockScreen { Public, Private };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Normal;
  LockScreen lockScreen = LockScreen::Private;
  bool showsBadge = false;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  engine::Color color;
};

/// The device's notifications. A window has no tray and no system dialogs, so the game draws what
/// the second half of this interface reports.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual bool IsPermitted() const = 0;
  /// True after one refusal. After a second, the player is never asked again.
  virtual bool ShouldExplainPermission() const = 0;
  virtual void RequestPermission() = 0;

  virtual void RegisterChannel(NotificationChannel channel) = 0;
  /// Shows at once; dropped without the permission or on a channel that is not registered.
  virtual void Post(Notification notification) = 0;
  virtual void ClearDisplayed() = 0;

  virtual bool IsAskingPermission() const = 0;
  virtual void AnswerPermission(bool allowed) = 0;
  /// Oldest first.
  virtual const std::vector<Notification>& Displayed() const = 0;
  virtual void DismissOldest() = 0;
};

/// The player's answers are kept in `recordPath`.
std::unique_ptr<Notifications> MakeWindowNotifications(int apiLevel, engine::FileSystem& files,
                                                       std::string recordPath);

}  // namespace services
