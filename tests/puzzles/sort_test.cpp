/*
 * Plays the Sort puzzle of view 17 by taps and follows its state in the `nows` numbers, the saved
 * string and the sprites of the tray and its mirror. A first tap lifts a piece, and a second swaps
 * it with the tapped slot. Crashes and restarts between the steps show how much of that reached
 * the save.
 */
#include "puzzles/sort.h"

#include "core/save_data.h"
#include "puzzles/workshop.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tray = Workshop;

constexpr const char* kKey = "Workshop_Sort_17";

TEST_F(Tray, SwapsTheLiftedPieceAndRemembersIt) {
  const auto tray = Visit<Sort>("17");
  const Vec2 place = tray->slots[0]->Position();
  Enter("1");
  EXPECT_FALSE(tray->IsLifting()) << "an empty slot has nothing to lift";
  Enter("0");
  EXPECT_EQ(tray->slots[0]->Position(), (place + Vec2{0, 40}));
  Enter("1");
  EXPECT_EQ(tray->slots[0]->Position(), place);

  Crash();
  Start();
  // The tray starts as 3 0 1 2, so lifting slot 0 and tapping slot 1 gives 0 3 1 2, saved with one
  // digit per slot. The 0 is the empty slot, which shows no sprite.
  const auto pieces = ElementsAre("", "gemSquare", "gemCircle", "gemTriangle");
  EXPECT_EQ(SaveData::GetString(kKey), "0312");
  EXPECT_THAT(Showing(PuzzleIn<Sort>("17")->slots), pieces);
  EXPECT_THAT(Showing(Object("mirrorOf17/SortImages")->Children()), pieces);
}

TEST_F(Tray, PutsAPieceBackWhenThePlayerLeavesEvenInMidLift) {
  const auto tray = Visit<Sort>("17");
  const Vec2 place = tray->slots[0]->Position();
  // The short pause leaves while the piece is still rising, the long one after it has come to
  // rest.
  for (const float pause : {0.05f, 1.f}) {
    Enter("0", pause);
    Visit("1");
    Wait(1);
    Visit("17");
    EXPECT_EQ(tray->slots[0]->Position(), place);
    EXPECT_FALSE(tray->IsLifting());
  }
}

TEST_F(Tray, TakesAnItemAsAPieceAndIsSolvedByTheLastSwap) {
  Visit("3");
  Play("tap starTouch ItemDialog/CloseButton; select star");
  Visit("17");
  Enter("1", 0);
  EXPECT_TRUE(IsLocked());
  EXPECT_NEAR(SecondsUntil([&] { return IsDone("placeStar"); }), 0.7f, kSlack);

  Crash();
  OpenStage("Workshop");
  EXPECT_THAT(Items(), IsEmpty());
  // The star became piece 4 and filled slot 1, the empty one.
  EXPECT_THAT(Visit<Sort>("17")->nows, ElementsAre(3, 4, 1, 2));
  // Lifts slot 0, swaps it with slot 2 and lifts slot 1, which turns 3412 into 1432. Tapping slot
  // 3 then makes 1234.
  Enter("021");
  Enter("3", 0);
  EXPECT_TRUE(IsLocked()) << "a swap is checked at once";
  Play("expect done tray");

  Visit("3");
  EXPECT_THAT(Showing(Object("mirrorOf17/SortImages")->Children()), testing::Each(""));
}

TEST_F(Tray, DyingWhileTheLastSwapIsJudgedCostsThatSwapAlone) {
  Visit("3");
  Play("tap starTouch ItemDialog/CloseButton; select star");
  Visit("17");
  Enter("1");
  WaitUntilIdle();
  Enter("021");
  const std::string beforeTheLastSwap = SaveData::GetString(kKey);
  Enter("3", 0);
  ASSERT_TRUE(IsLocked());

  Crash();
  OpenStage("Workshop");
  EXPECT_EQ(SaveData::GetString(kKey), beforeTheLastSwap);
  Visit("17");
  // The saved 1432 holds no lift, so slot 1 has to be lifted again before slot 3 is tapped.
  Enter("13");
  Play("expect done tray");
}

TEST_F(Tray, MovesAStateFromItsOlderKey) {
  SaveData::SetString("Workshop17", "0123");
  SaveData::Save();
  Restart();
  EXPECT_THAT(PuzzleIn<Sort>("17")->nows, ElementsAre(0, 1, 2, 3));
  EXPECT_FALSE(SaveData::ContainsKey("Workshop17"));
}

TEST_F(Tray, StartsAfreshFromAnUnreadableState) {
  // One state is too short, one has a character that is no digit, and one names a piece that does
  // not exist.
  for (const char* damaged : {"01", "01x3", "0129"}) {
    SaveData::SetString(kKey, damaged);
    SaveData::Save();
    Restart();
    ExpectError("is no state of this tray");
    EXPECT_THAT(PuzzleIn<Sort>("17")->nows, ElementsAre(3, 0, 1, 2));
    EXPECT_EQ(View(), "1");
  }
}

}  // namespace
}  // namespace game
