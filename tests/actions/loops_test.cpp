/*
 * Plays the test stage's loops, layers, pop-up buttons and opening, and checks them by time. A
 * test opens the stage with Begin, moves with GoTo, lets time run with Wait, and then reads
 * alphas, positions, particle states or the times of sounds. GoTo forgets the sounds heard so far,
 * so an empty Heard() speaks only of the time since the last move. Expected moments are sums of
 * the waits before them, so changing one Wait shifts the checks that follow it.
 */
#include "actions/animation.h"
#include "actions/theatre.h"
#include "core/save_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"

namespace {

using namespace game;
using testing::ElementsAre;

class Loops : public Theatre {
 protected:
  /// Does the step `act`, which the loops wait for.
  void Act() {
    Tap("45/spot");
    Tap("ItemDialog/CloseButton");
  }

  /// As the hint screen does, into its tile or its zoomed picture.
  static Ref<SceneObject> CopyInto(const std::string& picture, const SceneObject& view) {
    // The picture's name is what tells a tile from a zoom, and each call builds a new root, so
    // copies do not share a parent.
    return TheWorld().AddRoot("Hint")->AddChild(picture)->AddChild("HintMask")->AddCopyOf(view);
  }
};

TEST_F(Loops, AClueWaitsForItsFlagAndThenRepeatsItsDigits) {
  Begin();
  GoTo("45");
  Wait(3);
  EXPECT_EQ(Heard(), "");

  Tap("45/spot");
  // The beats below are measured from the tap, so the time is taken before any wait.
  const double start = Now();
  // The first digit is fully in 1.35 seconds after the tap; 2.2 seconds later, one beat on, the
  // second has taken its place.
  Wait(0.5f + 0.85f);
  EXPECT_EQ(Alpha("45/first"), 1);
  Wait(2.2f);
  EXPECT_EQ(Alpha("45/first"), 0);
  EXPECT_EQ(Alpha("45/second"), 1);

  Wait(8);
  const auto beats = sounds.TimesOf("pop");
  // Four beats come 2.2 seconds apart, then a longer gap of 3.7 ends the round, and 10.8 is the
  // first beat of the next. The waits add up to 11.55 seconds, too short for a sixth beat at 13.
  const double expected[] = {0.5, 2.7, 4.9, 7.1, 10.8};
  // The sizes must agree before the loop below indexes both lists.
  ASSERT_EQ(beats.size(), std::size(expected));
  for (std::size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i] - start, expected[i], kSlack);
}

TEST_F(Loops, ALoopIsRewoundInACloseUpAndStartsOverOnTheWayBack) {
  Begin();
  GoTo("45");
  Act();
  // One second is past the loop's first beat at 0.5, so there is something to rewind.
  Wait(1);
  GoTo("451");
  EXPECT_EQ(Alpha("45/first"), 0);
  Wait(3);
  EXPECT_EQ(Heard(), "");

  Tap("Arrows/Back");
  // A loop that merely went on from where it was would miss the beat half a second after the
  // return.
  const double start = Now();
  Wait(1);
  EXPECT_NEAR(sounds.TimesOf("pop").at(0) - start, 0.5, kSlack);

  // The flag is set while the view is open, so the loop is made to start again by leaving and
  // coming back.
  SaveManager::instance->SetEnableFlag(45);
  GoTo("451");
  Tap("Arrows/Back");
  Wait(3);
  EXPECT_THAT(sounds.TimesOf("pop"), testing::IsEmpty()) << "its remove flag is set";
}

TEST_F(Loops, AmbientLoopsOnOneViewEachGoByTheirOwnFlags) {
  Begin();
  // The resting places are read before the view is entered, while nothing has moved yet.
  const Vec2 first = Object("451/first")->Position(), second = Object("451/second")->Position();
  const Vec2 lid = Object("451/lid")->Position();
  GoTo("451");

  Wait(0.5f + 1);
  EXPECT_NEAR(The<CanvasGroup>("451/third")->alpha, 1, 0.05);
  Wait(2);
  // The view has been open for 3.5 seconds here and for 5.5 at the last check, by which time the
  // lid is on its way back, from 75 to 25.
  EXPECT_NEAR(Object("451/first")->Position().y - first.y, 20, 2);
  EXPECT_NEAR(Object("451/lid")->Position().x - lid.x, 75, 2);
  // This is compared exactly, with no tolerance, because a loop whose flags do not allow it must
  // not move its picture at all.
  EXPECT_EQ(Object("451/second")->Position(), second);
  Wait(2);
  EXPECT_NEAR(Object("451/lid")->Position().x - lid.x, 25, 2);
}

TEST_F(Loops, ParticlesKeepTheirSoundGoingUntilTheViewIsLeft) {
  Begin();
  GoTo("46");
  const float clip = The<Animation>("46")->ses[0]->clip->seconds;
  Wait(3);
  EXPECT_TRUE(The<ParticleSystem>("46/bubbles")->IsEmitting());
  const auto starts = sounds.TimesOf("pop");
  // Two starts are the fewest that give a gap to measure.
  ASSERT_GE(starts.size(), 2u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_NEAR(starts[i] - starts[i - 1], clip, kSlack);
  }

  GoTo("461");
  Wait(3);
  EXPECT_EQ(Heard(), "");
}

TEST_F(Loops, ParticlesLiveShorterInAHintsTileButNotInItsZoom) {
  Begin();
  GoTo("46");
  const auto lifetime = [](const SceneObject& view) {
    return view.Child("bubbles")->Need<ParticleSystem>()->startLifetime;
  };

  const auto tile = CopyInto("HintImage", *Object("46"));
  EXPECT_EQ(lifetime(*tile), Range(0.2f, 0.3f));
  // The zoom is copied from the tile, whose lifetime is already cut, and must still get the full
  // range back. The last check shows that the view itself was left alone.
  EXPECT_EQ(lifetime(*CopyInto("HintUpImage", *tile)), Range(1, 2));
  EXPECT_EQ(lifetime(*Room::instance->CurrentView()), Range(1, 2));
}

TEST_F(Loops, ACopyTakesThePoseItsOriginalStartedIn) {
  Begin();
  const Vec2 start = Object("451/first")->Position();
  GoTo("451");
  // The wait carries the original away from its starting pose, so a copy of its present state
  // would fail below.
  Wait(2);

  const auto copy = CopyInto("HintImage", *Object("451"));
  Step();
  EXPECT_EQ(copy->Child("first")->Position(), start);
  EXPECT_EQ(copy->Child("first")->Need<Image>()->color.a, 1);
  EXPECT_EQ(copy->Child("lid")->rotation, 0);
}

TEST_F(Loops, TheyAlsoRunInTheTitleAndClearScenes) {
  for (const char* scene : {"Theatre_TitleScene", "Theatre_ClearScene"}) {
    SCOPED_TRACE(scene);
    Begin();
    TheWorld().LoadScene(scene);
    Step(2);
    const float start = Object("balloon")->Position().y;
    Wait(0.5f + 1);
    EXPECT_NEAR(Object("balloon")->Position().y - start, 20, 2);
  }
}

TEST_F(Loops, SmokeSpellsTheAnswerAndEndsWithItsView) {
  Begin();
  GoTo("49");
  const double start = Now();
  Wait(8);
  const auto puffs = sounds.TimesOf("pop");
  // The puffs fall at about 1, 3.5 and 7.5 seconds, so a wait of 8 takes in all three.
  ASSERT_EQ(puffs.size(), 3u);
  EXPECT_NEAR(puffs[0] - start, 1, kSlack);
  EXPECT_NEAR(puffs[1] - puffs[0], 2.5, kSlack);
  EXPECT_NEAR(puffs[2] - puffs[1], 4, kSlack);
  EXPECT_TRUE(The<ParticleSystem>("49/smoke0")->IsEmitting());
  EXPECT_FALSE(The<ParticleSystem>("49/smoke1")->IsPlaying());

  GoTo("491");
  Wait(5);
  EXPECT_FALSE(The<ParticleSystem>("49/smoke0")->IsPlaying());
  EXPECT_EQ(Heard(), "");
}

TEST_F(Loops, StarsSteamAndASpoutSpellTheAnswerToo) {
  const auto emitting = [&](const std::string& name) {
    return The<ParticleSystem>(name)->IsEmitting();
  };
  Begin();

  GoTo("492");
  Wait(1.5f);
  // The stars light in the order 2, 1, 0. The checks fall at 1.5, 3.8 and 6.1 seconds, and each
  // star must be out by the time the next is looked at.
  for (const char* star : {"star2", "star1", "star0"}) {
    EXPECT_TRUE(emitting(star)) << star;
    Wait(2.3f);
    EXPECT_FALSE(emitting(star)) << star;
  }

  GoTo("493");
  Wait(2);
  // One spout gives all three digits by its speed, changing between the checks at 2, 4.5 and 7
  // seconds.
  for (const float speed : {5, 8, 10}) {
    EXPECT_TRUE(emitting("spout"));
    EXPECT_EQ(The<ParticleSystem>("spout")->startSpeed, Range(speed));
    Wait(2.5f);
  }
  Wait(2);
  EXPECT_FALSE(emitting("spout")) << "it spouts the answer only once";

  GoTo("494");
  Wait(4);
  // Here the digit is in the size, and the three jets must blow together at 4 and again at 6.5
  // seconds.
  for (const float size : {1, 2}) {
    EXPECT_TRUE(emitting("steam0") && emitting("steam1") && emitting("steam2"));
    EXPECT_EQ(The<ParticleSystem>("steam2")->startSize, Range(size));
    Wait(2.5f);
  }
}

using Layers = Theatre;

TEST_F(Layers, ComeOneByOneWithTheirRegionsAndThenAllGo) {
  const auto shown = [&] {
    return std::vector{The<CanvasGroup>("47/lid")->alpha, The<CanvasGroup>("47/backdrop")->alpha};
  };
  const auto lift = [&] {
    Tap("47/spot");
    Wait(0.3f);
  };
  Begin();
  GoTo("47");

  // This tap starts the first fade, and the one inside lift() lands during it. Only the lid shows
  // and one sound is heard, so the second tap did not count.
  Tap("47/spot");
  lift();
  EXPECT_THAT(shown(), ElementsAre(1, 0)) << "a tap during the fade is ignored";
  EXPECT_EQ(Heard(), "paper");
  EXPECT_FALSE(CanTap("47/key0"));
  lift();
  EXPECT_THAT(shown(), ElementsAre(1, 1));
  EXPECT_TRUE(CanTap("47/key0"));
  lift();
  EXPECT_THAT(shown(), ElementsAre(0, 0));
  EXPECT_FALSE(CanTap("47/key0"));

  // Leaving in the middle of a fade must not let it finish later and leave the lid showing.
  Tap("47/spot");
  Tap("Arrows/Back");
  Wait(1);
  EXPECT_THAT(shown(), ElementsAre(0, 0));
}

using PopUpButtons = Theatre;

TEST_F(PopUpButtons, TakeTapsOnceGrownAndGoForGood) {
  Begin();
  GoTo("48");
  EXPECT_FALSE(CanTap("48/key0"));

  Tap("48/spot");
  WaitForTheEnd();
  // The input is free before the button has grown: 0.4 seconds after that it still refuses taps,
  // and at 0.6 it takes them.
  Wait(0.4f);
  EXPECT_FALSE(CanTap("48/key0"));
  Wait(0.2f);
  EXPECT_TRUE(CanTap("48/key0"));

  Tap("48/key0");
  Step();
  EXPECT_EQ(The<CanvasGroup>("48/popUp")->alpha, 0);
}

using Opening = Theatre;

TEST_F(Opening, IsSkippedByATapAnywhere) {
  Begin();
  const auto opening = Object("Guide/OpeningAnim");
  opening->Show();
  Wait(1);
  TapAt({-300, 300});
  Wait(0.7f);
  // The opening outlives the tap by between 0.7 and 0.9 seconds, so it does not vanish at once.
  EXPECT_TRUE(opening->IsShown());
  Wait(0.2f);
  EXPECT_FALSE(opening->IsShown());
}

}  // namespace
