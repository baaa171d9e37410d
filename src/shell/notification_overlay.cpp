/*
 * Mirrors the notification tray on screen each frame: the permission question, and the front entry
 * of the displayed list as a toast that slides in, rests and slides out. The list belongs to the
 * tray; only the toast's age and resting place are kept here. Dropping the front entry is
 * therefore what brings up the next one.
 */
#include "shell/notification_overlay.h"

#include "core/language.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/notifications.h"
#include "services/services.h"

namespace game {
namespace {

constexpr float kToastSeconds = 6;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 240;

services::Notifications& Tray() { return *services::Get().notifications; }

}  // namespace

void NotificationOverlay::Describe(Fields& fields) {
  fields("toast", toast)("title", title)("text", text)("badge", badge);
  fields("permissionDialog", permissionDialog);
}

void NotificationOverlay::WhenCreated() {
  if (!instance.Claim(this)) return Object().Destroy();
  TheWorld().KeepAcrossLoads(Object());
  restingPlace = toast->offset;
}

void NotificationOverlay::EachFrame() {
  permissionDialog->SetShown(Tray().IsAskingPermission());
  // Runs before the list is read, so the same frame already draws the next notification from age
  // zero, or hides the toast.
  if (secondsShown >= kToastSeconds) Dismiss();

  toast->SetShown(!Tray().Displayed().empty());
  if (!toast->IsShown()) {
    secondsShown = 0;
    return;
  }
  const services::Notification& notification = Tray().Displayed().front();
  title->text = notification.title;
  text->text = notification.text;
  title->font = text->font = LanguageFonts().For(CurrentLanguage());
  badge->color = notification.color;

  // No tween: every scene kills those as it starts.
  secondsShown += TheWorld().Time().realDelta;
  // One formula serves both slides: at 0.15 s and at 5.85 s the nearer end is 0.15 s away, half of
  // the slide before easing.
  const float fromEitherEnd = std::min(secondsShown, kToastSeconds - secondsShown);
  const float arrived = Eased(Ease::OutCubic, std::clamp(fromEitherEnd / kSlideSeconds, 0.f, 1.f));
  toast->offset = restingPlace + Vec2{0, kSlideDistance * (1 - arrived)};
}

void NotificationOverlay::Dismiss() {
  Tray().DismissOldest();
  secondsShown = 0;
}

void NotificationOverlay::Answer(bool allowed) { Tray().AnswerPermission(allowed); }

}  // namespace game
