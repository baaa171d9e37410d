// Whatever lets a tap fall for a while is asked here, so that the game can look busy for as long
// as it does, and a replay knows when a tap would be taken.

#include "core/busy.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/door.h"
#include "core/fade_manager.h"
#include "core/obstruct.h"
#include "core/providers.h"
#include "core/taps_being_shown.h"
#include "core/view_copy.h"
#include "engine/ui/scroll_area.h"

namespace game {
namespace {

struct Holder {
  Ref<Component> holder;
  std::function<bool()> busy;
  TapsMeanwhile taps;
  /// Where taps that would fall are taken after all.
  std::function<bool(const SceneObject&)> takes;

  bool LetsFall(const SceneObject* hit) const {
    return taps == TapsMeanwhile::Fall && !(takes && hit && takes(*hit));
  }
};

Static<std::vector<Holder>> holders;

/// The first holder that is busy at present, or the first that would let a tap on `hit` (or on
/// nothing) fall.
const Holder* BusyHolder(std::optional<const SceneObject*> hit = std::nullopt) {
  std::erase_if(*holders, [](const Holder& each) { return !each.holder; });
  for (const Holder& each : *holders) {
    if (hit && !each.LetsFall(*hit)) continue;
    if (each.holder->IsRunning() && each.busy()) return &each;
  }
  return nullptr;
}

bool IsFading() { return FadeManager::IsFadingIn() || FadeManager::IsFadingOut(); }

bool IsLocked() { return Obstruct::instance && Obstruct::instance->IsUp(); }

bool IsShowingATap(const Door& door) { return door.IsRunning() && door.IsSwinging(); }

}  // namespace

std::string BusyWith() {
  if (IsFading()) return "the fade between scenes";
  if (IsLocked()) return "the input lock";
  std::string busy = Providers<TapsBeingShown>::First(
      [](const TapsBeingShown& part) { return part.PressBeingShown(); });
  if (busy.empty()) busy = FirstInScene<Door>([](const Door& door) { return IsShowingATap(door); });
  if (busy.empty()) {
    busy = Providers<TapsBeingShown>::First(
        [](const TapsBeingShown& part) { return part.TapBeingShown(); });
  }
  // A gliding list takes taps, but what lies under a point is still changing.
  if (busy.empty()) {
    busy = FirstInScene<ScrollArea>(
        [](const ScrollArea& area) { return area.IsRunning() && area.IsGliding(); });
  }
  if (const Holder* holder = busy.empty() ? BusyHolder() : nullptr) {
    busy = holder->holder->Path();
  }
  return busy;
}

bool IgnoresTapOn(SceneObject* hit) {
  if (BusyHolder(hit)) return true;
  if (!hit) return false;
  if (IsFading() && hit->Nearest<FadeManager>()) return true;
  if (IsLocked() && IsWithin(*hit, *Obstruct::instance->obstructPanel)) return true;
  if (const auto door = hit->Get<Door>(); door && IsShowingATap(*door)) return true;
  return Providers<TapsBeingShown>::First(
      [&](const TapsBeingShown& part) { return part.IgnoresTapOn(*hit); });
}

void BusyWhile(Component& holder, std::function<bool()> busy, TapsMeanwhile taps) {
  holders->push_back({&holder, std::move(busy), taps, {}});
}

void BusyWhile(Component& holder, std::function<bool()> busy,
               std::function<bool(const SceneObject&)> takes) {
  holders->push_back({&holder, std::move(busy), TapsMeanwhile::Fall, std::move(takes)});
}

}  // namespace game
