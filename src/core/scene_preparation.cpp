// Gets every view ready before the first is seen. Each step goes over the whole stage before the
// next begins: puzzles exist before they are restored, and canvases before anything sorts by them.

#include "actions/animation.h"
#include "actions/cloud_animation.h"
#include "actions/lift.h"
#include "actions/touch_animation.h"
#include "core/door.h"
#include "core/game_manager.h"
#include "core/particle_manager.h"
#include "core/room.h"
#include "core/scene_names.h"
#include "engine/ui/canvas.h"
#include "hints/hint.h"
#include "puzzles/answer.h"
#include "puzzles/mirrors.h"
#include "puzzles/order.h"
#include "puzzles/supplements_manager.h"

namespace game {
namespace {

using Objects = List<Ref<SceneObject>>;

constexpr int kOrdersPerView = 10;

bool IsTracing() { return GameManager::instance->checkError; }

void LogInRed(std::string_view text) { LogInfo("<color=#ff0000ff>{}</color>", text); }

/// Brackets a step in the log, so that an author can see which object it stumbled over.
void Traced(std::string_view step, const std::function<void()>& work) {
  if (IsTracing()) LogInRed(fmt::format("{}処理開始", step));
  work();
  if (IsTracing()) LogInRed(fmt::format("{}処理完了", step));
}

void TraceRule() {
  if (IsTracing()) LogInfo("----------");
}

void TracePath(const SceneObject& object) {
  if (IsTracing()) LogInfo("{}", object.Path());
}

template <class T, class Work>
void ForEach(const Objects& objects, Work work) {
  for (const auto& object : objects) {
    if (!object) continue;
    for (const auto& component : object->All<T>()) std::invoke(work, *component);
  }
}

template <class T, class Work>
void TraceEach(std::string_view step, const Objects& objects, Work work) {
  Traced(step, [&] {
    for (const auto& object : objects) {
      TracePath(*object);
      ForEach<T>({object}, work);
    }
  });
  TraceRule();
}

void Append(Objects& all, const Objects& more) { all.insert(all.end(), more.begin(), more.end()); }

Ref<SceneObject> LastShownChild(const SceneObject& parent, Ref<SceneObject> otherwise) {
  for (const auto& child : parent.Children()) {
    if (child->IsShown()) otherwise = child;
  }
  return otherwise;
}

void SortChildCanvases(const SceneObject& view, int base) {
  for (const auto& child : view.Children()) {
    const auto canvas = child->Get<Canvas>();
    if (!canvas) continue;
    LogInfo("{}", child->Path());
    const bool isCloud = child->name.find("cloud") != std::string::npos;
    if (canvas->order == 0) canvas->order = base + (isCloud ? 3 : 2);
  }
}

}  // namespace

void Room::MyInitialize() {
  CollectViews();
  const std::string startView = StartView()->name;
  FindBack("1");

  ReadyInput(itemInputs->Children());
  ReadyInput(allElements);
  ForEach<Lift>(allElements, &Lift::ReadyLift);
  ForEach<Animation>(allElements, &Animation::Ready);
  if (!GameManager::instance->authoringMode) KeepAnswer();

  ReadySupplements();
  UpdateSupplements();
  UpdateOtherSupplements();
  AddCanvas();
  ReadyDoorsAndParticles();

  Warp(startView);
  LogInfo("----------");
  LogInRed("MyInitialize完了");
}

void Room::CollectViews() {
  for (const auto& room : allRooms) {
    Append(allElements, room->Descendants());
    Append(allBacks, room->Children());
  }
  std::erase_if(allElements, [](const auto& element) {
    return element->name.find("DebugText") != std::string::npos;
  });
  allItemElements = FindRoot(kItemDialogRoot)->Descendants();
}

Ref<SceneObject> Room::StartView() const {
  const auto room = LastShownChild(*rooms[0]->Parent(), rooms[0]);
  return LastShownChild(*room, rooms[0]->ChildAt(0));
}

void Room::ReadyInput(const Objects& list) const {
  TraceEach<Answer>("ReadyInput", list, [](Answer& input) {
    input.Ready();
    if (dynamic_cast<Order*>(&input)) input.ReadyInputAnim();
  });
}

void Room::KeepAnswer() const {
  TraceEach<Answer>("KeepAnswer", allElements, &Answer::KeepAnswer);
  TraceEach<Mirror>("KeepAnswer関連sup", allElements, [](Mirror& mirror) {
    mirror.Ready();
    mirror.Reflect();
  });
}

void Room::ReadySupplements() const {
  for (const Objects* elements : {&allElements, &allItemElements}) {
    ForEach<SupplementsManager>(*elements, &SupplementsManager::Ready);
  }
}

void Room::UpdateSupplements() const {
  Traced("UpdateSupplements", [&] {
    for (const Objects* elements : {&allElements, &allItemElements}) {
      ForEach<SupplementsManager>(*elements, [](SupplementsManager& supplement) {
        TracePath(supplement.Object());
        supplement.Refresh();
      });
    }
  });
}

void Room::UpdateOtherSupplements() const {
  ForEach<CloudAnimation>(allElements, [](CloudAnimation& cloud) { cloud.cloudImage->alpha = 0; });
  ForEach<HintHand>(allElements, [](HintHand& hand) { hand.Disappear(); });
}

void Room::AddCanvas() const {
  for (const auto& room : allRooms) room->Show();

  int base = 0;
  for (const auto& view : allBacks) {
    view->Show();
    view->Add<Canvas>()->SortAt(SortingLayer::Default, std::max(base, 1));
    SortChildCanvases(*view, base);
    view->Add<HitTester>();
    base += kOrdersPerView;
    if (view->name.size() > 1) view->Hide();
  }
  for (const auto& room : allRooms) room->Hide();
}

void Room::ReadyDoorsAndParticles() const {
  ForEach<Door>(allElements, [](Door& door) {
    if (door.doorImage) door.ReadyDoor();
  });
  ForEach<Animation>(allElements, &Animation::ReadyParticle);
  ForEach<TouchAnimation>(allElements, &TouchAnimation::ReadyParticle);
  ForEach<ParticleManager>(allElements, &ParticleManager::ReadyParticle);
}

}  // namespace game
