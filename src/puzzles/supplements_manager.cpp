/*
 * Turns save flags into visibility by setting the alpha of an object's group, image or text. Ready
 * settles the fields, and WhenStarted hides waiting objects outside the game root. After that the
 * state changes only when Refresh or UpdateSupplements is called, both of which apply Disappear
 * last, so that a remove rule that is met wins over a need rule.
 */
#include "puzzles/supplements_manager.h"

#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/mirrors.h"

namespace game {

void SupplementsManager::Describe(Fields& fields) {
  fields("invisible", invisible)("needFlagIDs", needFlagIDs);
  fields("removeFlagID", removeFlagID)("removeFlagIDs", removeFlagIDs);
}

void SupplementsManager::Ready() {
  // Having need flags is enough to make the object wait, whatever the scene set here.
  if (!needFlagIDs.empty()) invisible = true;
  ConvertRemoveFlag();
}

// A `removeFlagID` of 12 becomes the list {12} and is itself reset to 0. A list that is already
// filled is kept, and the single entry is then left alone.
void SupplementsManager::ConvertRemoveFlag() {
  if (removeFlagID != 0 && removeFlagIDs.empty()) removeFlagIDs = {std::exchange(removeFlagID, 0)};
}

void SupplementsManager::WhenStarted() {
  if (!IsUnder(Object(), kGameRoot)) CheckInvisible();
}

void SupplementsManager::Refresh() {
  CheckInvisible();
  Appear();
  Disappear();
}

void SupplementsManager::CheckInvisible() {
  if (IsWaiting()) Invisible();
}

void SupplementsManager::Appear() {
  if (SaveManager::instance->CheckNeedFlagIDs(needFlagIDs) && !IsBehindClosedDoor()) SetAlpha(1);
}

void SupplementsManager::Disappear() {
  if (SaveManager::instance->CheckNeedFlagIDs(removeFlagIDs)) Invisible();
}

void SupplementsManager::Invisible() { SetAlpha(0); }

bool SupplementsManager::HoldsBack(const SceneObject& object) {
  const auto manager = object.Get<SupplementsManager>();
  return manager &&
         (manager->IsWaiting() || SaveManager::instance->CheckEnableFlag(manager->removeFlagID));
}

void SupplementsManager::UpdateSupplements() {
  const auto& chain = Room::instance->activeList;
  if (chain.size() < 2) return;
  // The last entry is the current view, so with three entries this is the one at index 1. With
  // fewer than two there is nothing behind.
  const SceneObject& view = *chain[chain.size() - 2];
  for (const auto& manager : view.AllInTree<SupplementsManager>()) {
    manager->Appear();
    manager->Disappear();
  }
  for (const auto& mirror : view.AllInTree<Mirror>()) mirror->Reflect();
}

bool SupplementsManager::IsWaiting() const {
  return invisible && !SaveManager::instance->CheckNeedFlagIDs(needFlagIDs);
}

// Under a parent named "door_left", a sprite name ending in "0_0" means closed. Any other sprite,
// or a parent without a picture, counts as open.
bool SupplementsManager::IsBehindClosedDoor() const {
  const auto parent = Object().Parent();
  if (!parent || parent->name.find("door") == std::string::npos) return false;
  const auto picture = parent->Get<Image>();
  return picture && picture->sprite && picture->sprite->name.ends_with("0_0");
}

// Only the first of the three that is found changes, so an object with both a group and an image
// keeps its image's own alpha.
void SupplementsManager::SetAlpha(float alpha) {
  if (const auto group = Object().Get<CanvasGroup>()) {
    group->alpha = alpha;
  } else if (const auto image = Object().Get<Image>()) {
    image->color.a = alpha;
  } else if (const auto text = Object().Get<Text>()) {
    text->color.a = alpha;
  }
}

}  // namespace game
