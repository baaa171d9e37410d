// With the debug switch on, a region is blue while it waits for flags and red while it takes taps.

#include <algorithm>

#include "core/debug_manager.h"
#include "core/game_manager.h"
#include "core/mini_game_manager.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/tap_log.h"
#include "core/touch_manager.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr Color kOpen{1, 0, 0, 0.2f};
constexpr Color kWaiting{0, 0, 1, 0.2f};

// True while the mini game's start flag is unset and some needed flag is numbered from it upwards.
// With a start of 100, the needs {3, 101} count and {3, 4} do not.
bool WaitsForMiniGame(const List<float>& needFlagIDs) {
  const float start = MiniGameManager::instance->miniGameStartFlagID;
  return !SaveManager::instance->CheckEnableFlag(start) &&
         std::ranges::any_of(needFlagIDs, [&](float id) { return id >= start; });
}

}  // namespace

void TouchManager::DebugTouch() {
  const auto picture = Object().Get<Image>();
  if (!picture || Object().Get<PolygonCollider>()) return;

  // Removes every child, not only old labels, so that repeated calls do not pile labels up. A
  // region with a picture and no polygon collider therefore cannot keep children of its own.
  for (const auto& label : Object().Children()) label->Destroy();
  if (GameManager::instance->debugTouch && IsUnder(Object(), kGameRoot)) {
    ShowDebugLook(*picture);
  } else {
    picture->color = kClearWhite;
    picture->sprite = nullptr;
  }
}

void TouchManager::DebugTouchesBelow(const SceneObject& view) {
  for (const auto& region : view.AllInTree<TouchManager>()) region->DebugTouch();
}

void TouchManager::ShowDebugLook(Image& picture) {
  if (DebugManager::instance) picture.sprite = DebugManager::instance->debugTouchSprite;

  // Waiting is tested first, so unmet needs win over the remove flags. A region that has no needs
  // but takes no hits, such as one that starts invalid, stays clear until something switches it
  // on.
  if (!_needFlagIDs.empty() && !CheckNeedFlagIDs()) {
    // Leaves the colour as it was and adds no label.
    if (WaitsForMiniGame(_needFlagIDs)) return;
    picture.color = kWaiting;
    AddDebugLabel("needFlag:" + JoinIds(_needFlagIDs))->SetPosition({0, -30});
  } else if (CheckRemoveFlagIDs() || (!picture.takesHits && _needFlagIDs.empty())) {
    picture.color = kClearWhite;
  } else {
    picture.color = kOpen;
    if (!removeFlagIDs.empty()) AddDebugLabel("removeFlag:" + JoinWholeIds(removeFlagIDs));
  }
}

Ref<SceneObject> TouchManager::AddDebugLabel(std::string text) const {
  const auto label = Object().AddCopyOf(*TheWorld().Resource("DebugText"));
  label->Need<Text>()->text = std::move(text);
  return label;
}

}  // namespace game
