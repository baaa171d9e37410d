/*
 * Plays the Pool scripts and checks their lengths and sounds, then how digits steer the fountain,
 * the showers and the slide. Particle tests read the settings and emission of the running systems,
 * while the slide test reads which picture is lit.
 */
#include "stages/rig.h"

namespace stage_test {
namespace {

class PoolScripts : public Rig {
 protected:
  PoolScripts() : Rig("Pool") {}
};

TEST_F(PoolScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerClock", 0.8, "0"},
      {"Push", 4, "0 1"},
      {"Push1", 5.4, "0 1 2 3", Ends::CompletingAndLeaving},
  });
}

TEST_F(PoolScripts, PressesTakeTheirTime) { ExpectPresses({{"InputHandle", 0, 1, "1 0"}}); }

TEST_F(PoolScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Fountain", "023", 13, "0 0 0"},
      {"Mushroom", "", 22, ""},
      {"Mushroom1", "10", 6.5, "0 0"},
      {"MushroomSE", "", 0},
      {"Shower", "", 17, "0 0 0 0"},
      {"Shower1", "20", 9, "0 0"},
      {"WaterSlider", "14", 3.9, "0 1 0"},
      {"Windmill", "012", 4.5, "0 0"},
      {"Zzz", "012", 5.6, "0 0"},
  });
}

TEST_F(PoolScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(7.7, "0 escape lough exclamation scene");
}

TEST_F(PoolScripts, TheFountainsJetIsShorterLivedInAHint) {
  const auto fountain = Mount<Animation>("Fountain", {}, "2");
  // Copied before any time passes, so that both the original and the tile set up their jets during
  // the same second.
  const auto inTile = CopyToHint(*view)->Need<Animation>();
  Pass(1);
  EXPECT_EQ(fountain->particles[0]->startSpeed, Range(29));
  EXPECT_EQ(fountain->particles[0]->startLifetime, Range(1.3f));
  EXPECT_EQ(inTile->particles[0]->startLifetime, Range(1));
  EXPECT_EQ(inTile->particles[0]->Object().scale.x, 0.15f);
}

TEST_F(PoolScripts, TheShowersRunTheOuterPairForATwoAndTheMiddleOneForAOne) {
  const auto shower = Mount<Animation>("Shower");
  Pass(shower->startDelay);
  // One character for each shower, 1 meaning that it runs. In 101 the outer pair runs, in 010 the
  // middle one.
  for (const std::string running : {"101", "111", "010", "111"}) {
    // Looks 1 s into each step and then passes the other 3 s, so the steps are 4 s long and the
    // checks stay clear of the changes.
    Pass(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(shower->particles[i]->IsEmitting(), running[i] == '1') << running << " " << i;
    }
    Pass(3);
  }
}

TEST_F(PoolScripts, EachDigitHasItsLaneOnTheSlide) {
  // The pictures in the pool are three apart but not in digit order: 0 ends at image 5, 1 at 11, 2
  // at 8 and 3 at 2.
  for (const auto& [digit, inPool] : {std::pair{"0", 5}, {"1", 11}, {"2", 8}, {"3", 2}}) {
    const auto slide = Mount<Animation>("WaterSlider", {}, digit);
    Pass(2.1f);
    EXPECT_EQ(slide->images[inPool]->color.a, 1) << digit;
  }
}

}  // namespace
}  // namespace stage_test
