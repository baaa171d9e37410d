/*
 * Checks the school's actions, loops and opening against tables, then the classes that keep state
 * between taps or act differently in a copy. The hats and the loupe are tap actions, so they sit
 * on the view's "region" child, and their copies are reached through RegionOf. Several tests let
 * the original and its copies run side by side in one world, where a single Pass moves them all.
 * Hiding the view stands for the player looking away, which is when such state is put back.
 */
#include "actions/families/cut_scene.h"
#include "actions/touch_animation.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class SchoolScripts : public Rig {
 protected:
  SchoolScripts() : Rig("School") {}

  // Takes a copy of the view, not of the region, and throws away nothing of it: the elements
  // beside the region stay reachable from the same copy.
  static Ref<TouchAnimation> RegionOf(const SceneObject& copy) {
    return copy.Child("region")->Need<TouchAnimation>();
  }
};

// WrongAnswerBeaver is started by its own branch of the rig's Start. UseKey must change the scene
// and keep the banners, and the other rows must complete once and stay.
TEST_F(SchoolScripts, ActionsEndOnTime) {
  ExpectActions({
      {"Hat", 1, "0"},
      {"UseBattery", 5, "useItem 0 1"},
      {"UseBroom", 5.4, "useItem 0"},
      {"UseDriver", 9.3, "useItem 0 0"},
      {"UseEraser", 6.5, "useItem 0"},
      {"UseFeed", 4, "useItem 0 0 1"},
      {"UseFood", 5.7, "useItem 0"},
      {"UseHand", 1.8, "useItem 0"},
      {"UseKey", 5.5, "useItem 0 1 2", Ends::LeavingBanners},
      {"UseLoupe", 3.9, "useItem 0"},
      {"UseScissors", 8.4, "useItem 0 1"},
      {"UseStick", 3.3, "useItem 0"},
      {"AnswerBag", 2.8, "0"},
      {"AnswerClock", 3.3, "0"},
      {"AnswerDevice", 3.8, "0"},
      {"AnswerDoor", 3.3, "0"},
      {"WrongAnswerBeaver", 3, "0"},
  });
}

// The empty sound list for Ball is a real check that it is silent, although its answer has three
// characters like those of Goldfish and MusicNote, which sound three times.
TEST_F(SchoolScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Ball", "013", 11.7, ""},
      {"Goldfish", "102", 9.8, "0 0 0"},
      {"Morse", "", 6.5, "0"},
      {"MusicNote", "012", 15.8, "0 0 0"},
      {"Rota", "", 19.4, "0 0 0 0 0"},
      {"Rota1", "", 22.5, "0 0 0 0 0 0"},
  });
}

TEST_F(SchoolScripts, TheOpeningPlaysOrIsSkipped) {
  // The first sound is the opening's own, and the other four are the shared ones the rig puts
  // under "OpeningAnim".
  ExpectOpening(7.7, "0 escape lough exclamation scene");
}

TEST_F(SchoolScripts, ASkippedOpeningCutsItsOwnSoundAsItHides) {
  const auto opening = Mount<CutScene>("Opening");
  const auto own = opening->ses[0];
  Pass(1);
  opening->Object().Invoke("SkipOpeningAnim");

  // The opening hides about 0.8 s after the skip. The checks stand on either side of that, at 0.6
  // and 0.85 s.
  Pass(0.6f);
  EXPECT_TRUE(own->IsPlaying()) << "the cut-scene plays on under the fade";
  Pass(0.25f);
  EXPECT_FALSE(opening->Object().IsShown());
  EXPECT_FALSE(own->IsPlaying());
}

TEST_F(SchoolScripts, EachTapLiftsTheNextHatUntilATapPutsThemAllBack) {
  const auto hats =
      Mount<TouchAnimation>("Hat", {{"images", 3.0}, {"transforms", 3.0}, {"distance", 50.0}});
  // Every hat starts fully shown, so an alpha of 0 later on can come only from a tap.
  for (const auto& hat : hats->images) hat->color = kWhite;

  // The same action is performed again and again without a new mount, because its place in the
  // cycle is what is being tested.
  for (int hat = 0; hat < 3; ++hat) {
    sounds.Clear();
    EXPECT_NEAR(Perform(*hats), 1, 0.035) << hat;
    EXPECT_EQ(Heard(), "0");
    EXPECT_EQ(hats->images[hat]->color.a, 0) << hat;
    EXPECT_EQ(hats->transforms[hat]->Position(), (Vec2{0, 0})) << "back in its place, unseen";
  }

  // The fourth tap finds no hat left to lift. It is shorter than the others, makes no sound and
  // shows all three again.
  sounds.Clear();
  EXPECT_NEAR(Perform(*hats), 0.6, 0.035) << "no wait before the hats go back";
  EXPECT_EQ(Heard(), "");
  for (const auto& hat : hats->images) EXPECT_EQ(hat->color.a, 1);

  EXPECT_NEAR(Perform(*hats), 1, 0.035);
  EXPECT_EQ(hats->images[0]->color.a, 0) << "the cycle starts again at the first hat";
  EXPECT_EQ(hats->images[1]->color.a, 1);
}

TEST_F(SchoolScripts, LeavingTheViewPutsTheHatsBackAndStartsTheCycleAgain) {
  const auto hats = Mount<TouchAnimation>("Hat", {{"images", 2.0}, {"transforms", 2.0}});
  Perform(*hats);
  // Hiding is what resets the hats, and it must also reset the count. If the count survived, the
  // next tap would lift the second hat, not the first.
  view->Hide();
  view->Show();
  EXPECT_EQ(hats->images[0]->color, kWhite);

  Perform(*hats);
  EXPECT_EQ(hats->images[0]->color.a, 0);
  EXPECT_EQ(hats->images[1]->color.a, 1);
}

TEST_F(SchoolScripts, ACopyOfTheHatsLiftsThemByItselfAndPointsAtThemInTheHintScreen) {
  const Settings settings = {
      {"images", 2.0}, {"transforms", 2.0}, {"highlightImages", 3.0}, {"distance", 50.0}};
  const auto hats = Mount<TouchAnimation>("Hat", settings);
  // Three seconds are more than the copies below need to lift a hat, so the original is shown to
  // wait for its tap.
  Pass(3);
  EXPECT_EQ(hats->transforms[0]->Position(), (Vec2{0, 0})) << "the view itself waits for a tap";

  // The two copies differ only in the root they hang from, so that is what decides whether a
  // highlight is shown first.
  const auto inHint = CopyToHint(*view);
  const auto inSideMenu = world->AddRoot("SideMenu")->AddCopyOf(*view);
  const auto firstHat = [](const SceneObject& copy) { return RegionOf(copy)->transforms[0]; };
  const auto firstHighlight = [](const SceneObject& copy) {
    return copy.Child("highlightImages0")->Need<Image>();
  };

  // After 1 s the side menu's hat is already rising while the hint still shows its highlight.
  // After 2.6 s the hint's hat has left its place too.
  Pass(1);
  EXPECT_GT(firstHat(*inSideMenu)->Position().y, 0) << "no highlight outside the hint screen";
  EXPECT_EQ(firstHighlight(*inSideMenu)->color.a, 0);
  EXPECT_EQ(firstHat(*inHint)->Position().y, 0) << "its highlight comes first";
  EXPECT_GT(firstHighlight(*inHint)->color.a, 0);
  Pass(1.6f);
  EXPECT_GT(firstHat(*inHint)->Position().y, 0);
}

TEST_F(SchoolScripts, TheLoupeStaysOverItsSpotUntilThePlayerLooksAway) {
  const auto loupe = Mount<TouchAnimation>("UseLoupe");
  const auto ownImage = loupe->Object().Need<Image>();
  Perform(*loupe);
  EXPECT_FALSE(ownImage->IsEnabled());
  EXPECT_EQ(loupe->images[1]->color.a, 1);

  // Copied after the action has ended, so the copy starts out with the region's picture disabled.
  const auto inSideMenu = RegionOf(*world->AddRoot("SideMenu")->AddCopyOf(*view));
  Step();
  EXPECT_EQ(inSideMenu->images[0]->color, kWhite) << "a copy with the region's picture off";
  // Hiding the copy must not undo the loupe, whereas hiding the original view below does.
  inSideMenu->Object().Hide();
  EXPECT_EQ(inSideMenu->images[0]->color, kWhite) << "the side menu's copy keeps it";

  view->Hide();
  EXPECT_TRUE(ownImage->IsEnabled());
  EXPECT_EQ(loupe->images[1]->color, kClearWhite);
}

TEST_F(SchoolScripts, TheHintShowsTheLoupeInPlaceOnceItsStepIsDone) {
  for (const bool done : {false, true}) {
    const auto loupe = Mount<TouchAnimation>("UseLoupe");
    // Must follow Mount, which builds all the flags anew, and come before the copy, which is
    // checked after its first frame.
    if (done) SetFlag(4);
    const auto inHint = RegionOf(*CopyToHint(*view));
    Step();
    EXPECT_EQ(inHint->images[0]->color.a, done ? 1 : 0) << done;
    EXPECT_EQ(inHint->transforms[0]->Position(), (Vec2{0, 0})) << done;
  }
}

TEST_F(SchoolScripts, TheNoteFliesLargeForAZeroSmallForAOneAndAsItWasLeftOtherwise) {
  // The three characters are played in turn as a large note, a small one and one that sets no size
  // of its own.
  const auto note = Mount<Animation>("MusicNote", {}, "012");
  const auto flight = note->transforms[0];
  // The readings are 4.6 s apart, at 3.5, 8.1 and 12.7 s, one in each note's flight.
  Pass(0.5f + 1 + 2);
  EXPECT_EQ(flight->scale.x, 1.2f);
  EXPECT_EQ(note->images[0]->color.r, 0) << "drawn in black";
  Pass(4.6f);
  EXPECT_EQ(flight->scale.x, 0.8f);
  Pass(4.6f);
  // The last note keeps the 0.8 left by the one before, and the swell makes it 0.8 * 1.2 = 0.96.
  // Had the size been reset to 1, this would read 1.2.
  EXPECT_NEAR(flight->scale.x, 0.8f * 1.2f, 0.001f) << "the swell at the end of the last note";
}

}  // namespace
}  // namespace stage_test
