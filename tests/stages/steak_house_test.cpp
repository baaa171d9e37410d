/*
 * Checks the steak house's actions, loops and opening against tables, then follows single classes
 * through their motion. The clock and the elevator are read at fixed intervals that match the
 * steps of their loops, so a changed duration there shifts every later reading. The coin is
 * stopped just before and after it opens the item dialog, and the spatula is looked at once it has
 * ended.
 */
#include "actions/touch_animation.h"
#include "core/item_dialog.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class SteakHouseScripts : public Rig {
 protected:
  SteakHouseScripts() : Rig("SteakHouse") {}
};

TEST_F(SteakHouseScripts, ActionsEndOnTime) {
  // UseCoin's 9.21 s is a 0.5 s wait, 7.21 s until the dialog opens and 1.5 s more. The shared
  // getItem sound comes between its own sounds 2 and 3.
  ExpectActions({
      {"AnswerAirCon", 7.6, "0"},
      {"AnswerBellstar", 6.5, "0"},
      {"AnswerElevator", 4, "0 1", Ends::LeavingBanners},
      {"AnswerRegister", 2, "0"},
      {"UseCode", 4.9, "useItem 0 1"},
      {"UseCoin", 9.21, "useItem 0 1 1 2 getItem 3"},
      {"UseHera", 6.3, "useItem 0 1 2 3 3 3"},
      {"UseTape", 3.2, "useItem 0 1"},
      {"UseVanilla", 2.5, "useItem 0 1"},
  });
}

// SL runs twice: 9 s with two characters to show and 3 s with none, so each character takes 3 s
// and brings one sound.
TEST_F(SteakHouseScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"AirCon", "012", 10.5, "0 0 0"},
      {"DrinkBar", "01", 4.5, "0 0"},
      {"SL", "21", 9, "0 0"},
      {"SL", "", 3, ""},
      {"Clock", "", 12.5, "0 0 0 0 0"},
      {"Elevator", "", 11.7, ""},
      {"Light", "", 11, "0 0 0 0 0"},
  });
}

TEST_F(SteakHouseScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(8.2, "0 1 lough exclamation scene");
}

TEST_F(SteakHouseScripts, TheClockHandSpinsRoundToEachHourAndBackToTwelve) {
  const auto hand = Mount<Animation>("Clock")->transforms[0];
  Pass(0.52f);

  // Half way through in time is three quarters of the way round: the first spin goes 480
  // degrees down from 0, and the second 810 from 240, where the shortest turns would be 120 and
  // 90 degrees.
  Pass(1);
  EXPECT_NEAR(hand->rotation, -360, 30);
  Pass(2.5f);
  // Three quarters of 810 is 607.5, and 240 - 607.5 = -367.5. The wide tolerance allows for how
  // far the hand turns in a frame at this speed.
  EXPECT_NEAR(hand->rotation, -367.5f, 30);

  // Carries the clock from the middle of the second spin to the rest after it. From there each
  // step of 2.5 s lands in the next rest.
  Pass(1.2f);
  for (const float hour : {-570.f, -510.f, -600.f}) {
    EXPECT_NEAR(hand->rotation, hour, 0.01f);
    Pass(2.5f);
  }
  EXPECT_NEAR(hand->rotation, 0, 0.01f);
}

TEST_F(SteakHouseScripts, TheElevatorsLampWalksFromFloorToFloor) {
  const auto elevator = Mount<Animation>("Elevator");
  EXPECT_EQ(elevator->images[0]->color.a, 1) << "the ground floor's lamp is lit at the start";
  Pass(0.52f);

  // Each move takes 1.7 s in all and is read 1 s in. Checking all six lamps shows that the
  // previous one has gone out as well.
  for (const int floor : {4, 5, 3, 1, 2, 0}) {
    Pass(1);
    for (int lamp = 0; lamp < 6; ++lamp) {
      EXPECT_EQ(elevator->images[lamp]->color.a, lamp == floor ? 1 : 0) << floor << " " << lamp;
    }
    Pass(0.7f);
  }
}

TEST_F(SteakHouseScripts, TheCoinOpensTheItemDialogOnItsOwnAndLeavesItsItemAlone) {
  const auto coin = Mount<TouchAnimation>("UseCoin");
  const auto prize = coin->canvasGroups[1];
  // Emptied and hidden first, so that the coin has to bring the prize back itself.
  prize->alpha = 0;
  prize->Object().Hide();
  *ItemDialog::itemDialogItem = Item{.name = Item::Name(3)};

  coin->ReadySE();
  coin->Play();
  coin->onComplete = [this] { ++completions; };
  // Stops 0.05 s before the dialog is due, and the next Pass goes 0.05 s beyond it.
  Pass(0.5f + 7.21f - 0.05f);
  EXPECT_FALSE(ItemDialog::instance->IsOpen());
  EXPECT_FALSE(prize->Object().IsShown());

  Pass(0.1f);
  EXPECT_TRUE(ItemDialog::instance->IsOpen());
  EXPECT_TRUE(prize->Object().IsShown());
  EXPECT_EQ(prize->alpha, 1);
  EXPECT_EQ(ItemDialog::itemDialogItem->value().name, Item::Name(3));
  // The open dialog is not yet the end: completion follows 1.5 s later.
  EXPECT_EQ(completions, 0);
  Pass(1.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(SteakHouseScripts, TheSpatulaLeavesThePlateClearedAndSparkling) {
  const auto spatula = Mount<TouchAnimation>("UseHera");
  // Perform returns in the frame that reports the end, so the checks below describe what the
  // action leaves at that moment.
  Perform(*spatula);

  for (const auto& image : spatula->images) EXPECT_EQ(image->color.a, 0);
  for (const auto& group : spatula->canvasGroups) EXPECT_EQ(group->alpha, 0);
  for (const auto& sparkle : spatula->particles) EXPECT_TRUE(sparkle->IsEmitting());
  EXPECT_EQ(spatula->blackImage->color.a, 0);
}

}  // namespace
}  // namespace stage_test
