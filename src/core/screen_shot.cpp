/*
 * Photographs the view in sight: a copy of it, framed and scaled down, becomes the snapshot. The
 * shutter first checks the stage's unlock preference, then locks input, slides out the old
 * snapshot if there is one, and builds and develops the new one. The lock set in OnShotButton
 * comes off only when the sequence in ShootAndDevelop completes, so every path in between has to
 * lead there. `screenShot` also serves as the sign that a snapshot exists.
 */
#include "core/screen_shot.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/obstruct.h"
#include "core/room.h"
#include "core/save_data.h"
#include "core/sounds.h"
#include "core/view_copy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace game {
namespace {

constexpr int kHudOrder = 10001;

Ref<SceneObject> ViewInSight() {
  const Room& room = *Room::instance;
  const auto view = room.CurrentView();
  // For a sub-room, CurrentView gives the room object itself, so the view to copy is its first
  // child.
  const bool isSubRoom =
      std::ranges::find(room.subRooms, view, &SubRoom::room) != room.subRooms.end();
  return isSubRoom ? view->ChildAt(0) : view;
}

}  // namespace

void ScreenShot::Describe(Fields& fields) {
  fields("screenShotMenu", screenShotMenu)("screenShotDialog", screenShotDialog);
  fields("buttonSE", buttonSE)("screenShotSE", screenShotSE);
  fields("buttonClip", buttonClip)("screenShotClip", screenShotClip);
  fields("shotTemplate", shotTemplate)("screenShotImage", screenShotImage);
  fields("duration", duration)("duration2", duration2);
}

void ScreenShot::WhenCreated() {
  instance.Claim(this);
  EnsureEffectSource(buttonSE, buttonClip);
  EnsureEffectSource(screenShotSE, screenShotClip);
}

void ScreenShot::OpenScreenShotMenu() {
  screenShotMenu->Show();
  Object().Need<Canvas>()->SortAt(SortingLayer::SideMenu, 0);
}

void ScreenShot::CloseScreenShotMenu() {
  screenShotMenu->Hide();
  // Puts back both the layer and the order that opening the menu changed.
  Object().Need<Canvas>()->SortAt(SortingLayer::Default, kHudOrder);
}

void ScreenShot::OnShotButton() {
  if (!SaveData::GetBool(UnlockKey(GameManager::instance->stageName))) {
    if (buttonSE) buttonSE->Play();
    screenShotDialog->Show();
    return;
  }
  Obstruct::instance->OnPanel(true);
  if (screenShot) {
    SlideOutAndShoot();
  } else {
    ShootAndDevelop(duration);
  }
}

void ScreenShot::SlideOutAndShoot() {
  const float width = screenShot->Size().x;
  const float viewWidth = Room::instance->rooms.front()->ChildAt(0)->Size().x;
  // For a centred picture this brings its right edge to the view's left edge. With a width of 600,
  // a view of 1000 and an offset of 50, it moves 600 + 200 + 50 = 850.
  const float offScreen = width + (viewWidth - width) / 2 + screenShotImage->offset.x;
  Animate(MoveByX(screenShot, -offScreen, duration2)).OnComplete([this] {
    // The old snapshot has to go first, since Shot puts the new one into the same field. The new
    // one then grows in half the usual time, while its flash keeps the full `duration`.
    screenShot->Destroy();
    ShootAndDevelop(duration / 2);
  });
}

void ScreenShot::ShootAndDevelop(float growSeconds) {
  Shot();
  NewSequence()
      .Then(FadeOut(screenShotAnim->Need<Image>(), duration))
      .With(ScaleTo(screenShot, 1, growSeconds))
      .OnComplete([] { Obstruct::instance->OnPanel(false); });
}

void ScreenShot::Shot() {
  if (screenShotSE) screenShotSE->Play();

  const Vec2 size = screenShotImage->Size();
  screenShot = AddPicture(*screenShotImage, *shotTemplate, "Snapshot", size);
  // Hidden while it is put together, then shown at 0.3 of its size, from where ShootAndDevelop
  // grows it to 1.
  screenShot->Hide();
  screenShot->Add<Mask>();
  screenShot->Add<CanvasGroup>()->blocksHits = false;
  screenShot->scale = {0.3f, 0.3f};

  // Five percent larger than the snapshot, so that it shows as a rim: 420 around 400 leaves 10 on
  // each side. The mask would cut off just that rim, hence the exemption.
  const auto border = AddPicture(*screenShot, *shotTemplate, "back", size);
  border->scale = {1.05f, 1.05f};
  border->Need<Image>()->maskable = false;

  const auto copy = AddHarmlessCopy(*screenShot, *ViewInSight(), SortingLayer::SideMenu);
  // Multiplied, not set, so that a scale the copy already has is kept in proportion.
  copy->scale *= 0.9f;
  copy->GetOrAdd<Mask>();
  FreezeProgress(*copy);

  screenShotAnim = AddPicture(*screenShot, *shotTemplate, "screenShotAnim", size);
  // A canvas of its own sorts the flash apart from the copied view, which was given the SideMenu
  // layer.
  screenShotAnim->Add<Canvas>()->SortAt(SortingLayer::Front, 0);
  screenShot->Show();
}

}  // namespace game
