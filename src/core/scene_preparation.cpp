// Gets every view ready before the first is seen. Each step goes over the whole stage before the
// next begins: puzzles exist before they are restored, and canvases before anything sorts by them.

#include "core/scene_preparation.h"

#include "core/door.h"
#include "core/game_manager.h"
#include "core/particle_manager.h"
#include "core/providers.h"
#include "core/room.h"
#include "core/scene_names.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

using Objects = List<Ref<SceneObject>>;

// Each view owns a band of ten sorting orders. The third entry of `allBacks` has base 20, so its
// unsorted child canvases land on 22 or 23, below the next view's 30.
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

void EachPart(const auto& step) { ForEachProvider<ScenePreparation>(step); }

/// Each object's path, then what every part does with it.
template <class Work>
void TraceEach(std::string_view step, const Objects& objects, Work work) {
  Traced(step, [&] {
    for (const auto& object : objects) {
      TracePreparationOf(*object);
      if (!object) continue;
      // Parts are the inner loop: all of them finish with one object before the next object is
      // touched. `work` is a pointer to a member of ScenePreparation, which std::invoke calls on
      // the part.
      EachPart([&](const ScenePreparation& part) { std::invoke(work, part, *object); });
    }
  });
  TraceRule();
}

void Append(Objects& all, const Objects& more) { all.insert(all.end(), more.begin(), more.end()); }

// Overwrites the fallback as it goes, so among several shown children the last one wins, and
// `otherwise` comes back untouched when none is shown.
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
    // An order of 0 counts as unset; any other order is kept. With base 10 a cloud gets 13 and its
    // siblings 12, which keeps the cloud in front of them.
    if (canvas->order == 0) canvas->order = base + (isCloud ? 3 : 2);
  }
}

}  // namespace

void TracePreparationOf(const SceneObject& object) {
  if (IsTracing()) LogInfo("{}", object.Path());
}

void Room::MyInitialize() {
  CollectViews();
  // Must be read before AddCanvas, which shows and hides the rooms and views and so wipes out what
  // was shown at the start. The name is kept for the Warp at the end.
  const std::string startView = StartView()->name;
  FindBack("1");

  ReadyInput(itemInputs->Children());
  ReadyInput(allElements);
  EachPart([&](const ScenePreparation& part) { part.ReadyMotion(allElements); });
  // In authoring mode the puzzles start without their saved answers.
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

// The rooms' direct children are the views; their order in `allBacks` later decides their sorting
// orders. The flat list of everything below the rooms feeds the steps that go object by object.
void Room::CollectViews() {
  for (const auto& room : allRooms) {
    Append(allElements, room->Descendants());
    Append(allBacks, room->Children());
  }
  // Matches part of the name, so "DebugText2" goes too. The list is flat: what lies below such an
  // object stays in it unless its own name matches.
  std::erase_if(allElements, [](const auto& element) {
    return element->name.find("DebugText") != std::string::npos;
  });
  // Needs the item dialog among the scene's roots. This list is kept apart from the stage's and
  // goes through the two supplement steps.
  allItemElements = FindRoot(kItemDialogRoot)->Descendants();
}

// Picks the last shown room beside `rooms[0]`, then the last shown view in it. With nothing shown
// at all, this comes down to the first child of `rooms[0]`.
Ref<SceneObject> Room::StartView() const {
  const auto room = LastShownChild(*rooms[0]->Parent(), rooms[0]);
  return LastShownChild(*room, rooms[0]->ChildAt(0));
}

void Room::ReadyInput(const Objects& list) const {
  TraceEach("ReadyInput", list, &ScenePreparation::ReadyInput);
}

// Two full passes, because a mirror may stand earlier in the list than the puzzle it copies: every
// answer has to be back before the first mirror reads one.
void Room::KeepAnswer() const {
  TraceEach("KeepAnswer", allElements, &ScenePreparation::KeepAnswer);
  TraceEach("KeepAnswer関連sup", allElements, &ScenePreparation::KeepMirroredAnswer);
}

void Room::ReadySupplements() const {
  for (const Objects* elements : {&allElements, &allItemElements}) {
    EachPart([&](const ScenePreparation& part) { part.ReadySupplements(*elements); });
  }
}

void Room::UpdateSupplements() const {
  Traced("UpdateSupplements", [&] {
    for (const Objects* elements : {&allElements, &allItemElements}) {
      EachPart([&](const ScenePreparation& part) { part.UpdateSupplements(*elements); });
    }
  });
}

void Room::UpdateOtherSupplements() const {
  EachPart([&](const ScenePreparation& part) { part.HideUntilCalled(allElements); });
}

void Room::AddCanvas() const {
  for (const auto& room : allRooms) room->Show();

  int base = 0;
  for (const auto& view : allBacks) {
    view->Show();
    // The first view has base 0 but is sorted at 1; its child canvases still count from 0 and get
    // 2 or 3.
    view->Add<Canvas>()->SortAt(SortingLayer::Default, std::max(base, 1));
    SortChildCanvases(*view, base);
    view->Add<HitTester>();
    base += kOrdersPerView;
    // A view with a one-character name, such as "1", stays shown inside its room; one named "12"
    // is hidden.
    if (view->name.size() > 1) view->Hide();
  }
  for (const auto& room : allRooms) room->Hide();
}

void Room::ReadyDoorsAndParticles() const {
  ForEach<Door>(allElements, [](Door& door) {
    // Doors without an image are passed over.
    if (door.doorImage) door.ReadyDoor();
  });
  EachPart([&](const ScenePreparation& part) { part.ReadyParticles(allElements); });
  ForEach<ParticleManager>(allElements, &ParticleManager::ReadyParticle);
}

}  // namespace game
