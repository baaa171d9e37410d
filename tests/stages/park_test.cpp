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

TEST_F(ParkScripts, TheBallGoesLeftOnlyForPositionZero) {
  for (const auto& [position, x] : {std::pair{0, -103}, {1, 103}, {5, 103}}) {
    const auto shot = Mount<InputAnimation>("InputBasketBall");
    shot->Play(position);
    Pass(2);
    EXPECT_EQ(shot->transforms[0]->Position(), (Vec2{static_cast<float>(x), 259 - 800}));
  }
}

TEST_F(ParkScripts, WateringTurnsItsPictureTheOtherWayEachTime) {
  const auto can = Mount("UseWateringcan_1");
  for (const float alpha : {1, 0}) {
    Perform(*can);
    EXPECT_EQ(can->images[1]->color.a, alpha);
  }
}

}  // namespace
}  // namespace stage_test
