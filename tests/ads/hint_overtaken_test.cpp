#include "ads/ads_test.h"
#include "core/room.h"
#include "puzzles/answer.h"

namespace game {
namespace {

using HintOvertaken = AdsTest;

// The player asks for a hint on the dials while their last turn is still showing. The dials open
// during the video, and what it bought would be a tile of a step that is done.
TEST_F(HintOvertaken, ByItsStepPutsTheScreenAwayAndTheVideoBuysNothingStale) {
  Start();
  Agree();
  EnterTheAttic();
  Play("tap key CloseButton 12; use key lock; tap chest handle CloseButton; back");
  Play("right; tap 21; press 21 011");
  Tap(*Room::instance->CurrentView()->Need<Answer>()->Buttons()[1]);
  OpenTheFirstHint();
  Tap("Dialog/UseCoin/WatchButton");
  Watch(5.5f);

  Play("expect done dials; expect hidden HintDialog; tap CloseButton");
  EXPECT_EQ(OpenTiles(), 0);
  Tap("/Hint/HintButton");
  Play("expect shown Tile0; expect hidden Tile1 Tile2 Dialog AnswerDialog TextHint HintUpDialog");
  EXPECT_EQ(OpenTiles(), 0) << "the next step starts with every tile locked";
}

}  // namespace
}  // namespace game
