/*
 * Plays the Park scripts and checks their lengths and sounds, then which of several alternative
 * pictures is visible at given moments. The swing and seesaw tests keep tables of absolute times
 * and pass the difference between neighbouring rows. Alphas are compared exactly, so the chosen
 * moments must lie outside any fade.
 */
#include <array>

#include "stages/rig.h"

namespace stage_test {
namespace {

class ParkScripts : public Rig {
 protected:
  ParkScripts() : Rig("Park") {}
};

TEST_F(ParkScripts, ActionsEndOnTime) {
  ExpectActions({
      {"UseApple", 11.5, "useItem 0 1 2 1 3 3 3"},
      {"UseBoard", 4.9, "useItem 0 1"},
      {"UseCoin", 6.61, "useItem 0 1"},
      {"UseJuice", 3.3, "useItem 0 1"},
      {"UseNeedle", 3.4, "useItem 0 1"},
      {"UseNet", 4.7, "useItem 0"},
      {"UsePadlockKey", 8, "useItem 0 1 2 3"},
      {"UsePhone_1", 3.3, "useItem 0"},
      {"UseScissors", 5.1, "useItem 0"},
      {"UseSoapLiquid", 6.9, "useItem 0"},
      {"UseWateringcan", 8.3, "useItem 0 1"},
      {"UseWateringcan_1", 6.6, "useItem 0 1"},
      {"AnswerPhone", 3, "0"},
      {"AnswerDoor", 3.3, "0", Ends::LeavingBanners},
      {"InputOX", 1, "0"},
  });
}

TEST_F(ParkScripts, PressesTakeTheirTime) { ExpectPresses({{"InputBasketBall", 1, 1.7, "0"}}); }

TEST_F(ParkScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Seesaw", "012", 6.2, "0 0"},
      {"Swing", "02", 8, "0 0 0 0"},
      {"VendingMachine", "13", 6, ""},
      {"AmountDisplay", "34", 5, "0 0"},
      {"Bubble", "012", 8.1, "0 0 0"},
      {"AirShip", "", 1.2, ""},
      {"AirShipUp", "", 2, ""},
  });
}

TEST_F(ParkScripts, EachSwingIsDrawnOnceWhetherItMovesOrRests) {
  const auto swing = Mount<Animation>("Swing", {}, "01");
  const auto& images = swing->images;
  // The resting pictures are lit as they would be before the loop begins; the script then has to
  // hide and restore them.
  images[4]->color.a = images[5]->color.a = 1;

  // Alphas of the first swing's forward, back and resting pictures, then the second's, at a
  // moment after the start; the digits take 2.4 and 2.6 seconds after a second's lead-in.
  const struct {
    float at;
    std::array<float, 6> alphas;
    const char* what;
  } moments[] = {
      {1.2f, {0, 0, 1, 0, 0, 1}, "before the first digit"},
      {2.6f, {1, 0, 0, 0, 0, 1}, "the first swing forward"},
      {3.8f, {0, 1, 0, 0, 0, 1}, "the first swing back"},
      {5.0f, {0, 0, 1, 1, 0, 0}, "the second swing forward, the first at rest"},
      {6.3f, {0, 0, 1, 0, 1, 0}, "the second swing back"},
      {8.0f, {0, 0, 1, 0, 0, 1}, "both at rest"},
  };
  float now = 0;
  for (const auto& [at, alphas, what] : moments) {
    Pass(at - now);
    now = at;
    // Maps the table's columns to image indexes, since the resting pictures come last in the list:
    // the first swing uses 0, 1 and 4, the second 2, 3 and 5. At 5.0 s the row 0 0 1 1 0 0
    // therefore means that images 4 and 2 are lit.
    const std::array<int, 6> order = {0, 1, 4, 2, 3, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(images[order[i]]->color.a, alphas[i]) << what << " " << i;
  }
}

TEST_F(ParkScripts, TheLevelBoardMakesWayWhileTheSeesawTips) {
  const auto seesaw = Mount<Animation>("Seesaw", {}, "01");
  const auto& images = seesaw->images;
  // The level board is visible before the first tip.
  images[2]->color.a = 1;

  // Alphas of the board tipped to the star, to the moon, and level. The first tip is down by 2.8
  // seconds and up by 3.9, the second down by 5.4.
  const struct {
    float at;
    std::array<float, 3> alphas;
  } moments[] = {{1.5f, {0, 0, 1}}, {2.85f, {1, 0, 0}}, {4, {0, 0, 1}}, {5.45f, {0, 1, 0}}};
  float now = 0;
  for (const auto& [at, alphas] : moments) {
    Pass(at - now);
    now = at;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(images[i]->color.a, alphas[i]) << at << " " << i;
  }
}

TEST_F(ParkScripts, TheBallGoesLeftOnlyForPositionZero) {
  // Position 5 stands for the larger ones: it goes right just as 1 does.
  for (const auto& [position, x] : {std::pair{0, -103}, {1, 103}, {5, 103}}) {
    // A new mount for each shot, so that no ball starts where the last one landed.
    const auto shot = Mount<InputAnimation>("InputBasketBall");
    shot->Play(position);
    Pass(2);
    EXPECT_EQ(shot->transforms[0]->Position(), (Vec2{static_cast<float>(x), 259 - 800}));
  }
}

TEST_F(ParkScripts, WateringTurnsItsPictureTheOtherWayEachTime) {
  const auto can = Mount("UseWateringcan_1");
  // The same can is used twice without mounting it again, because the second use has to undo the
  // first: alpha 1, then 0.
  for (const float alpha : {1, 0}) {
    Perform(*can);
    EXPECT_EQ(can->images[1]->color.a, alpha);
  }
}

}  // namespace
}  // namespace stage_test
