/*
 * Checks the Tsukimi stage's timings by table, then looks inside three of its scripts: the smoke's
 * path and fade, the delays of the screen's two sounds, and the kettle's volume against the moment
 * the tea appears. These tests read the state just before and just after a change, so their Pass
 * calls add up and altering one shifts the checks after it.
 */
#include "actions/answer_animation.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class TsukimiScripts : public Rig {
 protected:
  TsukimiScripts() : Rig("Tsukimi") {}
};

TEST_F(TsukimiScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerByobu", 2.4, "0 1", Ends::Leaving},
      {"AnswerKettle", 5, "0"},
      {"UseKnife", 4.6, "useItem 0 1"},
      {"UseMatch", 3.7, "useItem 0"},
  });
}

TEST_F(TsukimiScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Smoke", "02", 6.2, ""},
      {"Smoke", "", 1.5, ""},
  });
}

TEST_F(TsukimiScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(7.7, "0 escape lough exclamation scene");
}

TEST_F(TsukimiScripts, TheSmokeThinsOnlyOnceItsPathIsDone) {
  const Vec2 pathEnd{40, 80};
  for (const auto& [digit, pathSeconds] : {std::pair{"0", 1.f}, {"2", 1.5f}}) {
    SCOPED_TRACE(digit);
    const auto smoke = Mount<Animation>("Smoke", {}, digit);
    const auto wisp = smoke->transforms[0];
    const auto picture = smoke->images[0];
    const Vec2 start = wisp->Position();

    // For digit 2 the checks fall 1.4, 1.55 and 2.2 s after the start delay: short of the path's
    // end, just past it with the smoke still at 0.8, and then faded and back at its start.
    Pass(smoke->startDelay + pathSeconds - 0.1f);
    EXPECT_NE(wisp->Position(), pathEnd);
    Pass(0.15f);
    EXPECT_EQ(wisp->Position(), pathEnd);
    EXPECT_EQ(picture->color.a, 0.8f);
    EXPECT_EQ(picture->color.r, 0.4f);
    Pass(0.65f);
    EXPECT_EQ(wisp->Position(), start);
    EXPECT_EQ(picture->color.a, 0);
  }
}

TEST_F(TsukimiScripts, TheScreenStaysStillAMomentAndTheCryFollowsTheStart) {
  const auto byobu = Mount("AnswerByobu");
  // Taken before the action starts, so that the sounds' times can be measured from it.
  const double played = world->Time().realTime;

  Perform(*byobu);
  const auto opening = sounds.TimesOf("0"), cry = sounds.TimesOf("1");
  // Asserted rather than expected, as indexing an empty list below would be undefined.
  ASSERT_EQ(opening.size(), 1u);
  ASSERT_EQ(cry.size(), 1u);
  EXPECT_NEAR(opening[0] - played, 0.4, 0.03);
  EXPECT_NEAR(cry[0] - played, 1.6, 0.03);
}

TEST_F(TsukimiScripts, TheKettlesSoundDiesAwayWhileTheTeaIsMadeInTheDark) {
  const auto kettle = Mount<AnswerAnimation>("AnswerKettle");
  const auto tea = kettle->objects[0];
  // Hidden beforehand, so that its showing at the end is the script's doing.
  tea->Hide();

  kettle->Ready();
  kettle->Play();
  const auto boiling = kettle->ses[0];
  // The checks come at 1.95, 2.95, 4.25 and 4.6 s: full volume, partly faded, silent with the tea
  // still hidden, and the tea shown.
  Pass(1.95f);
  EXPECT_EQ(boiling->volume, 1);
  Pass(1);
  EXPECT_GT(boiling->volume, 0);
  EXPECT_LT(boiling->volume, 1);
  Pass(1.3f);
  EXPECT_EQ(boiling->volume, 0);
  EXPECT_FALSE(tea->IsShown());
  Pass(0.35f);
  EXPECT_TRUE(tea->IsShown());
}

}  // namespace
}  // namespace stage_test
