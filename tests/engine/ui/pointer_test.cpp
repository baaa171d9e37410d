/*
 * Feeds strokes and taps to the screen and checks which objects hear of them and in which order.
 * Note appends a line to heard when an event is raised; AddListener and AddButton hook it to new
 * pictures, so a test can compare the whole course of a stroke. The object a press began on gets
 * the up event even if the release falls elsewhere. A click takes more: the release must find the
 * same object on top, with no cancel or drag in between.
 */
#include "engine/ui/button.h"
#include "engine/ui/collider.h"
#include "screen_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointing : public ScreenTest {
 protected:
  void Note(Event& event, const std::string& line) {
    event.Add(root.Get(), [this, line] { heard.push_back(line); });
  }

  Ref<SceneObject> AddListener(const std::string& name, Vec2 position = {}) {
    const auto object = AddPicture(root, name, position);
    // There is no listener for onDrag here, since one would turn a stroke into a drag and take
    // away the click.
    const auto events = object->Add<PointerEvents>();
    Note(events->onEnter, "enter " + name);
    Note(events->onExit, "exit " + name);
    Note(events->onDown, "down " + name);
    Note(events->onUp, "up " + name);
    Note(events->onClick, "click " + name);
    return object;
  }

  Ref<Button> AddButton(const Ref<SceneObject>& parent, const std::string& name) {
    const auto button = AddPicture(parent, name)->Add<Button>();
    Note(button->onClick, name);
    return button;
  }

  std::vector<std::string> heard;
};

TEST_F(Pointing, AStrokeEntersWhatItCrossesAndEndsWhereItBegan) {
  AddListener("a");
  AddListener("b", {200, 0});

  screen.PressPointer({});
  screen.MovePointer({200, 0});
  screen.ReleasePointer({200, 0});
  EXPECT_THAT(heard, ElementsAre("enter a", "down a", "exit a", "enter b", "up a"));

  heard.clear();
  // No enter is heard, as the pointer has been over b since the last stroke.
  screen.PressPointer({200, 0});
  screen.ReleasePointer({240, 0});
  EXPECT_THAT(heard, ElementsAre("down b", "up b", "click b"));
}

TEST_F(Pointing, APressIsNoClickWhenCancelledCoveredOrDragged) {
  const auto piece = AddListener("a");
  screen.PressPointer({});
  screen.CancelPointer();
  // Cancelling has already sent the up, so this release is silent.
  screen.ReleasePointer({});

  screen.PressPointer({});
  // Covers the piece during the press, so on release it hears exit and up but no click.
  const auto lock = AddPicture(root, "lock");
  screen.ReleasePointer({});
  lock->Hide();
  EXPECT_THAT(heard, ElementsAre("enter a", "down a", "up a", "down a", "exit a", "up a"));

  heard.clear();
  Note(piece->Get<PointerEvents>()->onDrag, "drag a");
  screen.PressPointer({});
  screen.MovePointer({5, 0});
  screen.ReleasePointer({30, 0});
  EXPECT_THAT(heard, ElementsAre("enter a", "down a", "drag a", "up a"));
}

TEST_F(Pointing, AClickClimbsToTheNearestListener) {
  const auto outer = AddButton(root, "outer");
  const auto inner = AddButton(&outer->Object(), "inner");
  // Has no click handler, so the tap climbs to inner.
  AddPicture(&inner->Object(), "deaf")->Add<PointerEvents>();

  Tap({});
  // A button that is not interactable swallows the tap, so outer hears nothing; a disabled one,
  // below, is passed over.
  inner->interactable = false;
  Tap({});
  EXPECT_THAT(heard, ElementsAre("inner"));

  inner->SetEnabled(false);
  EXPECT_EQ(screen.ClickTargetAt({})->name, "outer");
}

TEST_F(Pointing, TapsPassWhatIsSetToLetThem) {
  AddPicture(root, "floor");
  AddPicture(root, "ghost")->Get<Image>()->takesHits = false;
  // A bare Canvas, not set up through AddCanvas, takes its picture out of hit testing.
  AddPicture(root, "untested")->Add<Canvas>();
  AddPicture(root, "flat")->scale.x = 0;
  const auto snapshot = AddPicture(root, "snapshot");
  // This also holds for the canvas below that sorts by itself, and for its collider.
  snapshot->Add<CanvasGroup>()->blocksHits = false;
  AddCanvas(*AddPicture(snapshot, "copy"))->ownSorting = true;
  snapshot->Child("copy")->Add<CircleCollider>();

  EXPECT_EQ(HitsAt({}), "floor");
}

TEST_F(Pointing, CollidersAreHitInsideTheirShape) {
  const auto corner = root->AddChild("corner");
  corner->offset = {100, 0};
  // The turn takes a polygon point (x, y) to (100 - y, x). So (75, 180) is the polygon's (180,
  // 25), on one arm, while (0, 100) is its (100, 100), in the notch between the arms.
  corner->rotation = 90;
  const auto polygon = corner->Add<PolygonCollider>();
  polygon->points = {{0, 0}, {200, 0}, {200, 50}, {50, 50}, {50, 200}, {0, 200}};
  // Of the points below, (0, -255) is 45 from this centre and hits; (45, -255) is about 64 away
  // and misses.
  root->AddChild("dot")->Add<CircleCollider>()->centre = {0, -300};

  const struct {
    Vec2 point;
    const char* hits;
  } cases[] = {{{75, 180}, "corner"},
               {{-80, 25}, "corner"},
               {{0, 100}, ""},
               {{0, -255}, "dot"},
               {{45, -255}, ""}};
  for (const auto& c : cases) EXPECT_EQ(HitsAt(c.point), c.hits);

  polygon->SetEnabled(false);
  EXPECT_EQ(HitsAt({75, 180}), "");
}

TEST_F(Pointing, AHandlerCanPassItsTapOn) {
  AddButton(root, "below");
  AddPicture(root, "between");
  const auto above = AddButton(root, "above");
  above->onClick.Add(root.Get(), [&] {
    // Hidden first, or the button would head the list of hits and click itself again. SendClick
    // finds no taker at between, so the loop goes on to below.
    above->Object().Hide();
    for (const auto& hit : TheScreen().HitsAt(TheScreen().Pointer().position)) {
      if (TheScreen().SendClick(*hit)) break;
    }
    above->Object().Show();
  });

  Tap({10, 10});
  EXPECT_THAT(heard, ElementsAre("above", "below"));
}

TEST_F(Pointing, OutlivesAFaultAndATargetThatGoes) {
  const auto button = AddButton(root, "button");
  button->onClick.Add(button.Get(), [] { throw Fault("no such door"); });
  Tap({});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Root/button")));

  heard.clear();
  screen.PressPointer({});
  button->Object().Destroy();
  Step();
  // The pressed object is gone by now, so nothing hears the release.
  screen.ReleasePointer({30, 0});
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Pointing, PollingSeesAPressForOneFrame) {
  screen.PressPointer({3, 4});
  Step();
  // A press or release shows for the one frame after it arrives, while held lasts in between.
  EXPECT_TRUE(screen.Pointer().justPressed && !screen.Pointer().justReleased);
  Step();
  EXPECT_TRUE(screen.Pointer().held && !screen.Pointer().justPressed);
  screen.ReleasePointer({3, 4});
  Step();
  EXPECT_TRUE(screen.Pointer().justReleased && !screen.Pointer().held);
}

}  // namespace
}  // namespace engine
