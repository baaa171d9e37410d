/*
 * Checks the life of scenes and their objects: loading, lookup, deferred destruction, messages,
 * events, copying and anchors. Probes write what happens to them in a diary, which TakeDiary
 * returns and empties, so a test can compare the exact order of calls. Loads and destructions wait
 * for the next Step, hence the Step before the checks on them.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Scenes = ProbeTest;

// The early probe is added second yet comes first in each start-up phase, as script order goes
// before tree order. The hidden probe leaves no line at all. On unloading, both are disabled
// before either is destroyed, here with a first.
TEST_F(Scenes, RunEachStepForAllInScriptOrderAndDisableAllBeforeDestroyingAny) {
  scenes.builders["First"] = [](SceneObject& root) {
    root.AddChild("a")->Add<Probe>();
    root.AddChild("early")->Add<EarlyProbe>();
    const auto hidden = root.AddChild("hidden");
    hidden->Add<Probe>();
    hidden->Hide();
  };
  scenes.builders["Scene0"] = [](SceneObject&) {};

  world->LoadScene("First");
  Step();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("early created", "a created", "early enabled", "a enabled",
                          "early saw First", "a saw First", "early started", "a started"));

  world->LoadScene(0);
  Step();
  EXPECT_EQ(world->SceneName(), "Scene0");
  EXPECT_THAT(TakeDiary(),
              ElementsAre("a disabled", "early disabled", "a destroyed", "early destroyed"));
}

TEST_F(Scenes, KeepWhatIsMarkedAndStayWhenTheNextCannotBeBuilt) {
  scenes.builders["Next"] = [](SceneObject&) {};
  const auto holder = world->AddRoot("holder");
  const auto kept = holder->AddChild("kept");
  kept->Add<Probe>();
  // The kept object sits under holder, which goes with the old scene, so it must leave its parent
  // to survive.
  world->KeepAcrossLoads(*kept);

  world->LoadScene("Missing");
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Missing")));
  EXPECT_TRUE(holder);

  world->LoadScene("Next");
  Step();
  EXPECT_FALSE(holder);
  EXPECT_EQ(world->Find("kept"), kept);
  EXPECT_THAT(TakeDiary(), Contains("kept saw Next"));
}

TEST_F(Scenes, LookupsFindActiveObjectsAndChildPathsFindAll) {
  const auto root = world->AddRoot("root");
  const auto panel = root->AddChild("panel");
  const auto button = panel->AddChild("button");
  button->tag = "Close";
  EXPECT_THAT(world->Tagged("Close"), ElementsAre(button));

  // Hiding panel is enough to take button out of world lookups, though button itself is not
  // hidden. Paths from a parent ignore visibility.
  panel->Hide();
  EXPECT_FALSE(world->Find("button"));
  EXPECT_THAT(world->Tagged("Close"), IsEmpty());
  EXPECT_EQ(root->FindChild("panel/button"), button);
  EXPECT_THROW(root->Child("panel/lid"), Fault);
}

TEST_F(Scenes, DestroyAtTheEndOfTheFrameAndKeepAnInstanceReadable) {
  const auto object = world->AddRoot("object");
  const auto manager = object->Add<Probe>();
  const auto other = object->Add<Probe>();
  manager->saved = 7;

  other->Destroy();
  EXPECT_TRUE(other);
  Step();
  EXPECT_THAT(object->All<Probe>(), ElementsAre(manager));
  // A destroyed component faults on use, whereas manager, below, tests false but can still be
  // read.
  EXPECT_THROW(other->Ping(), Fault);

  object->Destroy();
  Step();
  EXPECT_FALSE(Probe::instance);
  EXPECT_FALSE(manager);
  EXPECT_EQ(manager->saved, 7);

  Restart();
  EXPECT_FALSE(Probe::instance.IsReadable());
}

TEST_F(Scenes, MessagesReachEveryComponentOfAnActiveObject) {
  const auto object = world->AddRoot("object");
  object->Add<Probe>();
  object->Add<EarlyProbe>()->SetEnabled(false);
  // Drops the start-up lines, so that the next check sees the pings alone.
  TakeDiary();

  object->Send("Ping");
  // There are two pings because the disabled EarlyProbe gets the message as well.
  EXPECT_THAT(TakeDiary(), ElementsAre("object ping", "object ping"));

  object->Send("Pong");
  object->Hide();
  object->Send("Ping");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Pong"), HasSubstr("inactive")));
}

TEST_F(Scenes, AFaultNamesItsObjectAndDoesNotStopTheOthers) {
  const auto probe = world->AddRoot("room")->AddChild("door")->Add<Probe>();
  // The list is empty, so entry 2 throws; the second handler must still run and set saved.
  probe->event.Add(probe.Get(), [&] { probe->objects[2]->Hide(); });
  probe->event.Add(probe.Get(), [&] { probe->saved = 1; });

  probe->event.Raise();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("room/door (Probe): no entry 2 in a list of 0"));
  EXPECT_EQ(probe->saved, 1);
}

TEST_F(Scenes, BoundCallsShowAndHideObjects) {
  const auto menu = world->AddRoot("menu"), dialog = world->AddRoot("dialog");
  dialog->Hide();
  Event click;
  click.calls = {{menu, "hide"}, {dialog, "show"}};

  click.Raise();
  EXPECT_FALSE(menu->IsShown());
  EXPECT_TRUE(dialog->IsShown());
}

TEST_F(Scenes, ACopyPointsIntoItselfAndDropsWhatWasNotSaved) {
  const auto outside = world->AddRoot("outside");
  const auto view = world->AddRoot("view");
  const auto lid = view->AddChild("lid");
  const auto original = view->Add<Probe>();
  original->saved = original->unsaved = 3;
  // The lid lies inside view and is swapped for the copy's own lid; outside lies beyond it and
  // stays the same object.
  original->objects = {lid, outside};
  original->partner = lid->Add<Probe>();
  original->event.calls = {{lid, "Count", "5"}};
  // Handlers added in code are not copied, unlike the calls list. Raising the twin's event
  // therefore leaves original->unsaved at 3, while the copied Count call puts 5 in the twin's
  // partner.
  original->event.Add(original.Get(), [&] { original->unsaved = 4; });

  const auto copy = outside->AddCopyOf(*view);
  const auto twin = copy->Need<Probe>();
  twin->event.Raise();

  EXPECT_EQ(copy->name, "view(Clone)");
  EXPECT_EQ(twin->parentAtCreation, "outside");
  EXPECT_EQ(twin->saved, 3);
  EXPECT_EQ(twin->unsaved, 0);
  EXPECT_THAT(twin->objects, ElementsAre(copy->Child("lid"), outside));
  EXPECT_EQ(twin->partner->saved, 5);
  EXPECT_EQ(original->partner->saved, 0);
  EXPECT_EQ(original->unsaved, 3);
}

TEST_F(Scenes, AnchorsTieAnObjectToItsParentsRectangle) {
  const auto parent = world->AddRoot("parent");
  parent->size = {200, 100};
  parent->scale = {2, 2};
  const auto bar = parent->AddChild("bar");
  bar->anchorMin = {0, 1};
  bar->anchorMax = {1, 1};
  bar->size = {-20, 10};
  bar->offset = {0, -5};

  // The anchors span the parent's full width and size is added to that: 200 - 20 = 180 wide, 0 +
  // 10 high.
  EXPECT_EQ(bar->Size(), (Vec2{180, 10}));
  // The anchors centre on the top edge at (0, 50); with the offset that is (0, 45), doubled by the
  // parent's scale.
  EXPECT_EQ(bar->WorldPosition(), (Vec2{0, 90}));
  bar->SetWorldPosition({20, 0});
  // World (20, 0) is (10, 0) in the parent, less the anchor at (0, 50).
  EXPECT_EQ(bar->offset, (Vec2{10, -50}));
}

}  // namespace
}  // namespace engine
