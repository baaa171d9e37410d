/*
 * Checks how the room moves between its walls and close-ups, and how a door inside a close-up
 * behaves as the player comes and goes. Views looks at the room's lists, arrows, sorting and
 * fades; Doors builds on it with the chest in view 12. Many checks fall in the middle of a slide,
 * swing or fade, so the waits are part of what is tested.
 */
#include "core/room.h"

#include "core/attic_test.h"
#include "core/door.h"
#include "core/fade_manager.h"
#include "core/obstruct.h"
#include "core/touch_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace game {
namespace {

using testing::ElementsAre;

class Views : public AtticTest {
 protected:
  // Inactive views are left out, and the order of the list is kept.
  static std::vector<std::string> Names(const List<Ref<SceneObject>>& views) {
    std::vector<std::string> names;
    for (const auto& view : views) {
      if (view->IsActive()) names.push_back(view->name);
    }
    return names;
  }
  static Room& TheRoom() { return *Room::instance; }
};

TEST_F(Views, AWarpShowsTheWholeWayThereAndNothingElse) {
  // A close-up brings its parents along, so 51 shows wall 3, then 5, then 51. The wall is counted
  // from zero, which makes wall 3 number 2. Path 29 leads no further than wall 2.
  const struct {
    std::string path;
    std::vector<std::string> chain;
    int wall;
  } cases[] = {{"121", {"1", "12", "121"}, 0},
               {"51", {"3", "5", "51"}, 2},
               {"4", {"4"}, 3},
               {"29", {"2"}, 1}};
  for (const auto& c : cases) {
    TheRoom().Warp(c.path);
    EXPECT_EQ(Names(TheRoom().activeList), c.chain);
    EXPECT_EQ(Names(TheRoom().allBacks), c.chain);
    EXPECT_EQ(TheRoom().now, c.wall);
    EXPECT_EQ(TheRoom().backArrow->IsShown(), c.chain.size() > 1) << c.path;
    EXPECT_EQ(TheRoom().leftArrow->IsShown(), c.chain.size() == 1) << c.path;
  }
}

TEST_F(Views, AfterAWarpToAWallItsRegionsTakeTaps) {
  TheRoom().Warp("121");
  TheRoom().Warp("3");
  Play("wait 1");
  EXPECT_TRUE(CanTap("5"));
  Play("tap 5; expect view 5");
}

TEST_F(Views, GoingBackLeavesASubRoomAndStopsAtTheWall) {
  Play("right 2; tap 5 51; back; back");
  EXPECT_FALSE(Object("SubRoom5")->IsShown());
  // Called directly, since the back arrow is hidden on a wall; the wall itself must stay in the
  // list.
  TheRoom().GoBack();
  EXPECT_THAT(Names(TheRoom().allBacks), ElementsAre("3"));
}

TEST_F(Views, WallsSlideRoundWithTheInputLocked) {
  TurnLeft();
  // In the middle of the slide the view is already 4, as walls wrap round from 1. A copy of it
  // waits 750 to the left while the holder moves right, and both are cleared away at the end.
  Wait(0.15f);
  EXPECT_EQ(View(), "4");
  EXPECT_TRUE(Obstruct::instance->IsUp());
  EXPECT_GT(TheRoom().moveAnim->Position().x, 0);
  EXPECT_EQ(TheRoom().moveAnim->Child("4(Clone)")->Position().x, -750);

  Wait(0.2f);
  EXPECT_FALSE(Obstruct::instance->IsUp());
  EXPECT_EQ(TheRoom().moveAnim->ChildCount(), 0);
  EXPECT_EQ(TheRoom().moveAnim->Position().x, 0);

  Play("right; expect view 1");
  TheRoom().reverse = true;
  Play("right; expect view 4");
}

TEST_F(Views, EachIsSortedAboveTheLastWithItsCloudsAndParticles) {
  EXPECT_EQ(The<Canvas>("Wall1/1")->order, 1);
  EXPECT_EQ(Object("Wall1")->Child("12")->Need<Canvas>()->order, 10);
  EXPECT_EQ(The<Canvas>("cloud-key-lock")->order, 13);
  EXPECT_EQ(The<ParticleSystem>("sparkles")->order, 11);
}

TEST_F(Views, ACloseUpKeepsTapsFromItsWall) {
  // Found before the close-up opens, so that the tap lands where the key was on the wall.
  const Vec2 key = PointOver("1/key");
  Tap("12");
  TapAt(key);
  EXPECT_FALSE(IsDone("takeKey"));
}

TEST_F(Views, AChangeOfSceneFadesThroughWhiteAndTakesNoTaps) {
  const auto whiteness = [&] { return The<Image>("ImageFade")->color.a; };
  FadeManager::FadeOut(2, "Attic_GameScene");
  Wait(1);
  EXPECT_NEAR(whiteness(), 0.5f, 0.02f);
  EXPECT_FALSE(CanTap("key"));

  // Now 2.25 seconds in: the fade out took 2, and a quarter of the one-second fade in leaves 0.75
  // of the white.
  Wait(1.25f);
  EXPECT_NEAR(whiteness(), 0.75f, 0.02f) << "the new scene fades in over a second";
  EXPECT_FALSE(CanTap("key"));
  Wait(0.8f);
  EXPECT_TRUE(CanTap("key"));
}

class Doors : public Views {
 protected:
  // Ends in view 12 with the chest already open, so the first tap on it in the tests below shuts
  // it.
  void Unlock() { Play("tap key CloseButton 12; expect not tappable chest; use key lock"); }
  Door& Chest() const { return *The<Door>("chest"); }
  bool Sparkles() const { return The<ParticleSystem>("sparkles")->IsPlaying(); }
};

TEST_F(Doors, ToggleOnceForADoubleTap) {
  Unlock();
  EXPECT_TRUE(CanTap("handle"));
  sounds.Clear();

  Tap("chest");
  // Arrives while the door is still swinging and is dropped; otherwise the chest would open again
  // and sound twice.
  Tap("chest");
  Wait(0.2f);
  EXPECT_THAT(sounds.Heard(), ElementsAre("door"));
  Play("expect hidden chestOpen 12/handle; expect not tappable handleTouch");
  EXPECT_FALSE(Sparkles());

  Tap("chest");
  EXPECT_TRUE(CanTap("handle")) << "what is behind it, as soon as it opens";
  Play("tap handle; expect hidden 12/handle; expect shown chestOpen");
}

TEST_F(Doors, StayOpenForACloserLookAndCloseWhenTheViewIsLeft) {
  Unlock();
  // Going deeper stops the sparkles but leaves the door open; only leaving view 12 for the wall
  // shuts it.
  Play("tap 121; wait 0.1");
  EXPECT_FALSE(Sparkles());
  GoBack();
  EXPECT_TRUE(Sparkles());

  Play("back; tap 12; expect hidden chestOpen; expect not tappable handleTouch");
}

TEST_F(Doors, LeftWhileSwingingOpenAreShutOnReturn) {
  Unlock();
  // The first tap shuts the chest, and the second starts it opening just before the view is left.
  Play("tap chest; wait 0.3; tap chest");
  TheRoom().GoBack();
  Play("wait 0.3; tap 12; expect hidden chestOpen; expect not tappable handleTouch");
}

TEST_F(Doors, OpenedFromAfarLetThePlayerReachIn) {
  // Opened while wall 1 is showing: entering the view must not shut the door, as leaving it does.
  Chest().Open();
  Play("tap 12 handle; expect done takeHandle");
}

TEST_F(Doors, WithAClosedPictureSwapItAtOnce) {
  Unlock();
  const SpriteRef closed = The<Image>("1/key")->sprite;
  // With a closed picture there is no swing, so the sprites are checked without any wait. The
  // key's picture serves only because it differs from the open one.
  Chest().closeSprite = closed;

  Tap("chest");
  EXPECT_EQ(Chest().doorImage->sprite, closed);
  EXPECT_FALSE(IsShown("12/handle"));
  Tap("chest");
  EXPECT_EQ(Chest().doorImage->sprite, Chest().openSprite);
}

TEST_F(Doors, ComplainOfATouchThatTheyWouldCover) {
  Tap("12");
  // The first sibling is drawn beneath the others, which puts the touch under the open door.
  Object("handleTouch")->SetSiblingIndex(0);
  Step();
  ExpectError("ドアが開いた時のタッチの場所がおかしいよ");
}

TEST_F(Doors, ACloseSwitchShutsWhatIsOpenAndOtherwiseLetsTheTapThrough) {
  Unlock();
  const auto cover = TheRoom().CurrentView()->AddChild("cover");
  // Fills the view and is added last, so it gets the taps before the chest. The first tap finds
  // the chest open and shuts it; the second finds nothing to close and goes through to open the
  // chest.
  cover->size = {750, 1000};
  cover->Add<Image>();
  const auto closer = cover->Add<CloseSwitches>();
  cover->Add<PointerEvents>()->onClick.Add(closer.Get(), [closer] { closer->Close(); });
  Step();

  TapAt(PointOver("chest"));
  EXPECT_FALSE(Chest().open);
  TapAt(PointOver("chest"));
  EXPECT_TRUE(Chest().open);
}

}  // namespace
}  // namespace game
