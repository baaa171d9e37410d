/*
 * Plays the shipped Chapel until its dials are solved, then checks that one thing behind them
 * takes a tap and another does not yet.
 */
#include "app/options.h"
#include "support/game_test.h"

namespace game {
namespace {

using Doors = GameTest;

TEST_F(Doors, OpenedByAnAnswerOfferOnlyWhatIsDueBehindThem) {
  options.contentFolder = app::ShippedContentFolder();
  OpenStage("Chapel");
  Play("tap 12; press 12 0001111111222223444; expect done dials; expect tappable ropeTouch");
  EXPECT_FALSE(CanTap("driverShaftTouch")) << "the screwdriver's shaft waits for the mini-game";
}

}  // namespace
}  // namespace game
