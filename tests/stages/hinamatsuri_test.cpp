/*
 * Plays the Hinamatsuri scripts and checks their lengths and sounds against tables, then follows
 * the dial through one turn.
 */
#include "stages/rig.h"

namespace stage_test {
namespace {

class HinamatsuriScripts : public Rig {
 protected:
  HinamatsuriScripts() : Rig("Hinamatsuri") {}
};

TEST_F(HinamatsuriScripts, ActionsEndOnTime) {
  ExpectActions({
      {"UseHinaarare", 5.2, "useItem 0 0 1"},
      {"UseNekojarashi", 4.4, "useItem 0"},
      {"UseScissors", 2.4, "useItem 0"},
  });
}

TEST_F(HinamatsuriScripts, PressesTakeTheirTime) {
  ExpectPresses({
      {"InputDial", 0, 2.9, "0", 4.4},
      {"InputDial", 13, 0.3, "0", 1.8},
      {"InputGoninbayashi", 3, 0.4, "3"},
  });
}

TEST_F(HinamatsuriScripts, LoopsRunTheirCycles) {
  ExpectLoops({{"Goninbayashi", "402", 4.2, "4 0 2"}});
}

TEST_F(HinamatsuriScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(10.2, "0 1 escape lough exclamation scene");
}

TEST_F(HinamatsuriScripts, TheDialGoesTheLongWayRoundAndComesBack) {
  const auto dial = Mount<InputAnimation>("InputDial");
  dial->Play(0);
  // Half of the 2.9 s that the table gives for position 0, where the turn is at its widest. An
  // angle of -324.29 points the same way as 35.71, so comparing the raw number tells the long way
  // round from the short one.
  Pass(1.45f);
  EXPECT_NEAR(dial->transforms[0]->rotation, -324.29f, 0.01f);
  Pass(1.5f);
  EXPECT_NEAR(dial->transforms[0]->rotation, 0, 0.01f);
}

}  // namespace
}  // namespace stage_test
