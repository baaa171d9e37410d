#include "core/busy_sign.h"

#include <algorithm>

#include "core/busy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace game {
namespace {

/// Long enough to be seen after a quick tap, however soon the game is free again.
constexpr float kLeastSeconds = 0.6f;
constexpr float kFadeSeconds = 0.15f;
/// Degrees a second.
constexpr float kTurning = 180;
/// Over the fingertip rather than under it, and never off the screen.
constexpr Vec2 kAboveTheFinger{0, 110};
constexpr Vec2 kReach{300, 590};

}  // namespace

void BusySign::Describe(Fields& fields) { fields("sign", sign)("glass", glass); }

void BusySign::WhenStarted() { sign->Need<CanvasGroup>()->alpha = 0; }

void BusySign::EachFrame() {
  const PointerState pointer = TheScreen().Pointer();
  if (pointer.justPressed) {
    const auto hits = TheScreen().HitsAt(pointer.position);
    if (IgnoresTapOn(hits.empty() ? nullptr : hits.front().Get())) ShowAt(pointer.position);
  }
  if (!isShown) return;
  shownFor += TheWorld().Time().delta;
  glass->rotation -= kTurning * TheWorld().Time().delta;
  if (shownFor >= kLeastSeconds && !IsBusy()) Dismiss();
}

void BusySign::ShowAt(Vec2 point) {
  const Vec2 place = point + kAboveTheFinger;
  sign->SetPosition(
      {std::clamp(place.x, -kReach.x, kReach.x), std::clamp(place.y, -kReach.y, kReach.y)});
  glass->rotation = 0;
  isShown = true;
  shownFor = 0;
  fade.Kill();
  fade = Animate(FadeIn(sign->Need<CanvasGroup>(), kFadeSeconds));
}

void BusySign::Dismiss() {
  isShown = false;
  fade.Kill();
  fade = Animate(FadeOut(sign->Need<CanvasGroup>(), kFadeSeconds));
}

}  // namespace game
