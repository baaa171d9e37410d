/*
 * Opens the side menu on a swipe, slides its drawer in and serves its buttons. `SideMenuTouch`
 * polls the pointer and shows the menu object; whether that object is shown is the menu's whole
 * state, so the enable and disable hooks do the sorting, the slide and the arming of the close
 * button. The sound buttons store the preference first, then apply it and redraw the icons from
 * what was stored.
 */
#include "core/side_menu.h"

#include <algorithm>

#include "core/fade_manager.h"
#include "core/game_manager.h"
#include "core/save_data.h"
#include "core/sound_manager.h"
#include "core/sounds.h"
#include "core/stage_exit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"

namespace game {
namespace {

constexpr int kHudOrder = 10001;
// Shared by the drawer's slide and the close button's wait, so the button wakes as the drawer
// arrives.
constexpr float kOpeningSeconds = 0.25f;
/// The right tenth of the screen.
constexpr float kEdgeX = kScreenWidth * 0.4f;
constexpr float kShortestSwipe = 30;

// The leftward part must exceed both the minimum and the vertical part: (-50, 20) counts, (-25, 0)
// is too short and (-50, 60) too steep.
bool IsLeftward(Vec2 swipe) { return -swipe.x > std::max(kShortestSwipe, std::abs(swipe.y)); }

/// The inventory bar and some puzzles have their own use for a drag.
bool IsDraggableAt(Vec2 point) {
  const auto hits = TheScreen().HitsAt(point);
  // Climbs from the first hit through its parents, since a drag on a child may be meant for an
  // ancestor. The other hits are not asked.
  for (auto object = hits.empty() ? nullptr : hits.front(); object; object = object->Parent()) {
    for (const auto& target : object->All<PointerTarget>()) {
      if (target->Wants(Gesture::Drag)) return true;
    }
  }
  return false;
}

}  // namespace

void SideMenu::Describe(Fields& fields) {
  fields("canvas", canvas)("closeButton", closeButton)("drawer", drawer);
}

void SideMenu::WhenEnabled() {
  canvas->SortAt(SortingLayer::SideMenu, 1);
  closeButton->SetEnabled(false);
  Run(ArmCloseButton());
  // Starts one drawer width to the right of its resting place at 0. Slide and button delay both
  // run in real time, so a change of game speed cannot pull them apart.
  drawer->offset.x = drawer->Size().x;
  Animate(OffsetToX(drawer, 0, kOpeningSeconds)).InRealTime();
}

void SideMenu::WhenDisabled() {
  canvas->SortAt(SortingLayer::Default, kHudOrder);
  closeButton->SetEnabled(false);
}

Routine SideMenu::ArmCloseButton() {
  co_await RealSeconds(kOpeningSeconds);
  closeButton->SetEnabled(true);
}

void SideMenuManager::Describe(Fields& fields) {
  fields("bgmButton", bgmButton)("bgmImage", bgmImage)("bgmMuteImage", bgmMuteImage);
  fields("seButton", seButton)("seImage", seImage)("seMuteImage", seMuteImage);
  fields("selectButton", selectButton)("titleButton", titleButton)("debugButton", debugButton);
}

void SideMenuManager::WhenStarted() {
  ShowSwitches();
  // Needs both the optional button and a DebugManager in the scene.
  if (debugButton && TheWorld().Find("DebugManager")) debugButton->Show();
  if (EntrySceneIsTitle()) {
    selectButton->Hide();
    titleButton->Show();
  }
}

void SideMenuManager::ShowSwitches() const {
  bgmButton->sprite = IsMusicOn() ? bgmImage : bgmMuteImage;
  seButton->sprite = AreEffectsOn() ? seImage : seMuteImage;
}

void SideMenuManager::OnBGMButton() {
  SaveData::SetBool(kMusicSwitch, !IsMusicOn());
  // Reads the switch again after the flip, so the new value must be stored before this line.
  SoundManager::PlayBGM(IsMusicOn());
  ShowSwitches();
}

void SideMenuManager::OnSEButton() {
  SaveData::SetBool(kEffectsSwitch, !AreEffectsOn());
  SoundManager::PlaySE(AreEffectsOn());
  ShowSwitches();
}

void SideMenuManager::OnTitleButton() { LeaveForEntryScene(); }

void SideMenuTouch::Describe(Fields& fields) {
  fields("sideMenu", sideMenu)("itemDialog", itemDialog)("hintDialog", hintDialog);
  fields("guide", guide)("obstructPanel", obstructPanel);
}

void SideMenuTouch::EachFrame() {
  const PointerState pointer = TheScreen().Pointer();
  if (pointer.justPressed) {
    // Positions count from the screen's centre: at a width of 1000 the right edge is at 500 and
    // the strip begins at 400.
    const bool onEdge = pointer.position.x >= kEdgeX && !IsDraggableAt(pointer.position);
    // Each press decides afresh; one that starts elsewhere clears the point, and its release is
    // then ignored.
    touchStartPos = onEdge ? std::optional(pointer.position) : std::nullopt;
  }
  if (!pointer.justReleased || !touchStartPos) return;

  // Busy is judged at the release, not at the press, and a refused swipe is used up all the same.
  if (IsLeftward(pointer.position - *touchStartPos) && !IsScreenBusy()) sideMenu->Show();
  touchStartPos.reset();
}

bool SideMenuTouch::IsScreenBusy() const {
  for (const auto& cover : {itemDialog, hintDialog, guide, obstructPanel}) {
    // A cover that was not assigned counts as not shown.
    if (cover && cover->IsActive()) return true;
  }
  return FadeManager::IsFadingIn() || FadeManager::IsFadingOut();
}

void RestartButtonHandler::OnClick() {
  if (IsThere(GameManager::instance)) GameManager::instance->Restart();
}

}  // namespace game
