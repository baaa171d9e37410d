/*
 * Keeps the player's place as a chain of views, activeList, from the wall's view at the front to
 * the one on screen at the back. Going forward appends to it, going back pops it, and a warp
 * rebuilds it from a view's name. Each of these ends in Arrive, which sets the arrows by the
 * chain's length and hands the pictures of the views one step away to ExpectPictures. A turn to
 * the next wall swaps the real walls while two copies slide over them.
 */
#include "core/room.h"

#include <algorithm>

#include "core/debug_manager.h"
#include "core/door.h"
#include "core/number_text.h"
#include "core/obstruct.h"
#include "core/particle_manager.h"
#include "core/providers.h"
#include "core/sounds.h"
#include "core/view_life.h"
#include "engine/assets/upcoming_pictures.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr int kWalls = 4;
/// Lifts the canvases inside a sliding copy above every real view.
constexpr int kSlideOrder = 10000;

// Adding kWalls keeps the sum from going below zero, where % would give a negative index: from
// wall 0 a step of -1 gives (0 - 1 + 4) % 4 = 3.
int WallBeside(int wall, int step) { return (wall + step + kWalls) % kWalls; }

void PutBack(const SceneObject& object) {
  if (const auto door = object.Get<Door>()) door->Close();
  ForEachProvider<ViewLife>([&](const ViewLife& part) { part.PutBack(object); });
}

Ref<SceneObject> AddSlidingCopy(SceneObject& carrier, const SceneObject& view) {
  const auto copy = carrier.AddCopyOf(view);
  copy->Need<Canvas>()->ownSorting = false;
  for (const auto& part : copy->Descendants()) {
    // Adding rather than assigning keeps the canvases in order among themselves: 3 and 5 become
    // 10003 and 10005.
    if (const auto canvas = part->Get<Canvas>()) canvas->order += kSlideOrder;
  }
  return copy;
}

void BringParticlesAlong(const SceneObject& copy) {
  ForEachProvider<ViewLife>([&](const ViewLife& part) { part.SlideAlong(copy); });
}

void ReportSortedParticles() {
  for (const auto& root : TheWorld().Roots()) {
    for (const auto& effect : root->AllInTree<ParticleSystem>()) {
      if (effect->order == 0) continue;
      LogInfo("sortingOrder != 0 のパーティクル: {}", effect->Object().name);
      LogInfo("{}", effect->order);
    }
  }
}

}  // namespace

void Room::Describe(Fields& fields) {
  fields("rooms", rooms)("subRooms", subRooms);
  fields("leftArrow", leftArrow)("rightArrow", rightArrow)("backArrow", backArrow);
  fields("moveAnim", moveAnim)("duration", duration)("reverse", reverse)("itemInputs", itemInputs);
}

void Room::WhenCreated() {
  instance.Claim(this);
  changeSound = SharedSound("room");
  allRooms = rooms;
  for (const SubRoom& subRoom : subRooms) allRooms.push_back(subRoom.room);
  ReportSortedParticles();
}

Ref<SceneObject> Room::CurrentView() const {
  return activeList.empty() ? nullptr : activeList.back();
}

bool Room::IsCurrentView(const SceneObject& view) {
  return instance && instance->CurrentView().Get() == &view;
}

std::string Room::FindBack(const std::string& backID) {
  for (const auto& room : allRooms) {
    const auto view = room->FindChild(backID);
    if (!view) continue;
    activeList.insert(activeList.begin(), view);
    room->Show();
    view->Show();

    for (const SubRoom& subRoom : subRooms) {
      // With the entry "5" and the source "23" this is "235". BuildChain drops the last character
      // and goes on from "23", as if the entry were a close-up of its source.
      if (subRoom.room->ChildAt(0) == view) return subRoom.source->name + backID;
    }
    break;
  }
  return backID;
}

void Room::Warp(const std::string& backID) {
  // These views are hidden one by one, or they would show again along with their room. Index 0 is
  // spared, because Move shows a wall's room but not the view in it.
  for (int i = activeList.Count() - 1; i > 0; --i) activeList[i]->Hide();
  BuildChain(backID);
  // Walls are named from 1 and counted from 0: a chain that begins with "2" gives 1.
  now = ParseNumber<int>(activeList.front()->name).value() - 1;
  Arrive();
}

void Room::Warp(const SceneObject& activeObj) {
  BuildChain(activeObj.name);
  Arrive();
}

void Room::BuildChain(std::string backID) {
  activeList.clear();
  for (const auto& room : allRooms) room->Hide();
  // "231" leads to "23", then "2", then the empty text that ends the loop. A name that no room
  // holds comes back unchanged, so it adds nothing and the shorter name is tried next.
  while (!backID.empty()) {
    backID = FindBack(backID);
    backID.pop_back();
    // A chain longer than the list of views must hold one of them twice. The sources then lead in
    // a circle, and the loop would never end.
    if (activeList.size() > allBacks.size()) throw Fault("a sub-room is entered from itself");
  }
}

void Room::GoForward(SceneObject& activeObj) {
  changeSound->Play();
  activeObj.Show();
  activeList.emplace_back(&activeObj);
  Arrive();
}

void Room::GoBack() {
  if (activeList.Count() < 2) return;
  const auto left = activeList.back();
  Restore(*left);
  activeList.pop_back();
  left->Hide();
  for (const SubRoom& subRoom : subRooms) {
    if (subRoom.room->ChildAt(0) == left) subRoom.room->Hide();
  }

  ForEachProvider<ViewLife>([&](const ViewLife& part) { part.PlayLoops(*CurrentView()); });
  for (const auto& effects : CurrentView()->All<ParticleManager>()) effects->Play();
  Arrive();
}

void Room::Move(const std::string& direction) {
  const bool toRight = direction == "right";
  const auto source = rooms[now]->ChildAt(0);
  rooms[now]->Hide();
  now = WallBeside(now, toRight != reverse ? 1 : -1);
  const auto destination = rooms[now]->ChildAt(0);
  MoveAnim(toRight, *source, *destination);

  // activeList still ends with the wall being left, so that is the one reset. MoveAnim has to copy
  // it first, or the leaving copy would slide away with its doors already shut.
  for (const auto& part : CurrentView()->Children()) PutBack(*part);
  activeList.erase(activeList.begin());
  activeList.push_back(destination);
  rooms[now]->Show();
  Arrive();
}

// The real walls change places at once, unseen behind these two copies.
void Room::MoveAnim(bool toRight, const SceneObject& source, const SceneObject& destination) {
  Obstruct::instance->OnPanel(true);
  const auto leaving = AddSlidingCopy(*moveAnim, source);
  const auto arriving = AddSlidingCopy(*moveAnim, destination);
  BringParticlesAlong(*arriving);

  const float distance = toRight ? leaving->Size().x : -leaving->Size().x;
  // With a view 1000 wide, a move to the right puts the arriving copy at 1000 and slides the
  // carrier to -1000, which brings the copy to 0. To the left both signs turn.
  arriving->SetPosition({distance, arriving->Position().y});
  Animate(MoveToX(moveAnim, -distance, duration)).OnComplete([this, leaving, arriving] {
    leaving->Destroy();
    arriving->Destroy();
    // The next slide places its copies relative to the carrier, so the carrier has to start from 0
    // again.
    moveAnim->SetPosition({0, moveAnim->Position().y});
    Obstruct::instance->OnPanel(false);
  });
}

void Room::Arrive() const {
  const bool atWall = activeList.Count() == 1;
  ShowArrows(atWall);
  ShowBackArrow(!atWall);
  if (DebugManager::instance) DebugManager::instance->CheckAnswerNeedFlagID();
  ExpectNeighbours();
}

void Room::ExpectNeighbours() const {
  const auto here = CurrentView();
  List<Ref<SceneObject>> neighbours;
  for (const auto& view : allBacks) {
    // At "2" this takes "23" but not "231", which is two steps away.
    const bool isCloseUp =
        view->name.size() == here->name.size() + 1 && view->name.starts_with(here->name);
    if (isCloseUp) neighbours.push_back(view);
  }
  for (const SubRoom& subRoom : subRooms) {
    if (subRoom.source == here) neighbours.push_back(subRoom.room->ChildAt(0));
  }
  if (activeList.Count() == 1) {
    for (const int step : {1, -1}) neighbours.push_back(rooms[WallBeside(now, step)]->ChildAt(0));
  }

  std::vector<SpriteRef> sprites;
  for (const auto& view : neighbours) {
    for (const auto& picture : view->AllInTree<Image>()) {
      if (picture->sprite) sprites.push_back(picture->sprite);
    }
  }
  ExpectPictures(std::move(sprites));
}

void Room::Restore(const SceneObject& current) const {
  for (const auto& part : current.Descendants()) PutBack(*part);
}

void Room::RestoreCanvasGroup() const {
  for (const auto& view : allBacks) {
    if (const auto group = view->Get<CanvasGroup>()) group->alpha = 1;
  }
}

void Room::ShowArrows(bool show) const {
  leftArrow->SetShown(show);
  rightArrow->SetShown(show);
}

void Room::ShowBackArrow(bool show) const { backArrow->SetShown(show); }

}  // namespace game
