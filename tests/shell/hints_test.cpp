/*
 * Plays one long session of a new player who pays for hints with videos and coins, follows a hint
 * to its puzzle, unlocks the camera and comes back after a restart. The steps build on each other:
 * the coins earned on the stamp card are spent on the tiles, so their order and number matter.
 */
#include "core/save_data.h"
#include "core/screen_shot.h"
#include "hints/hint_image.h"
#include "shell/shell_test.h"

namespace game {
namespace {

/// A new player, with ads, who needs help in the attic.
class Hints : public ShellTest {
 protected:
  Hints() { options.noAds = false; }

  // The video can be closed for its reward only after the countdown, which the 5.5 seconds
  // outlast.
  void WatchAVideo(std::string_view button) {
    Tap(button);
    Play("wait 5.5; expect text Countdown Reward; tap CloseSpot");
  }

  // Three videos fill the card, which pays 3 coins.
  void EarnCoinsOnTheStampCard() {
    Play("tap CoinButton");
    for (int stamp = 0; stamp < 3; ++stamp) WatchAVideo("StampCardDialog/Panel/WatchButton");
    Play("expect shown GetCoinDialog; expect saved CoinCount 3; tap GetCoinDialog/Panel/Accept");
    Play("tap StampCardDialog/Panel/CloseButton");
  }

  void StartANewGame() {
    Choose("Attic");
    Play("tap Download; wait 2; tap CloseSpot; wait scene Attic_TitleScene; tap TapStart");
    WaitForScene("Attic_GameScene");
  }

  HintImage& Screen() { return *The<HintImage>("/Hint/Panel/HintDialog"); }
  // An opened tile adds one child to the hint image, so the children count the open tiles.
  int OpenTiles() { return Screen().hintImage->ChildCount(); }
};

TEST_F(Hints, AreBoughtWithVideosAndCoinsAndLeadTheWay) {
  Start();
  Play("tap AdLayer/ConsentForm/Panel/Accept");
  EarnCoinsOnTheStampCard();
  StartANewGame();
  Play("expect tappable GoalButton; tap GoalButton SkipGuide; expect not tappable SkipGuide");

  Play("tap key CloseButton 12; use key lock; tap chest handle CloseButton; back");
  Tap("/Hint/HintButton");
  // The guard lies over the answer tile and only shows a dialog while other tiles are locked.
  Play("tap Tile2/ANSWER_GUARD; expect shown AnswerDialog; tap AnswerDialog/Panel/Accept");
  EXPECT_EQ(OpenTiles(), 0) << "the answer is guarded until the others are open";

  Tap("Tile0");
  WatchAVideo("Dialog/UseCoin/WatchButton");
  EXPECT_EQ(OpenTiles(), 1);
  Tap("Tile1");
  // The tile costs 2 of the 3 coins. The 1 that is left cannot pay for the next, which therefore
  // takes a video.
  Play("tap Dialog/UseCoin/UseCoinButton; expect saved CoinCount 1; expect hidden Dialog");
  EXPECT_EQ(OpenTiles(), 2);
  Tap("Tile2");
  EXPECT_FALSE(CanTap("Dialog/UseCoin/UseCoinButton")) << "one coin cannot pay";
  WatchAVideo("Dialog/UseCoin/WatchButton");
  EXPECT_EQ(OpenTiles(), 3);

  ZoomHint(2);
  Play("tap WarpButton; expect view 21; press 21 0111; expect done dials; tap CloseButton");
  Tap("/Hint/HintButton");
  EXPECT_EQ(OpenTiles(), 0) << "the next step starts with every tile locked";
  Play("tap CloseHints");

  Play("tap CameraButton; tap Shutter");
  // The first use of the camera has to be paid for with a video; the second shutter tap below asks
  // for nothing.
  WatchAVideo("ShotMenu/Dialog/UseCoin/WatchButton");
  Play("wait 2");
  EXPECT_TRUE(SaveData::GetBool(ScreenShot::UnlockKey("Attic")));
  const auto first = ScreenShot::instance->screenShot;
  ASSERT_TRUE(first);
  Play("tap Shutter; wait 2");
  EXPECT_TRUE(ScreenShot::instance->screenShot);
  EXPECT_NE(ScreenShot::instance->screenShot, first)
      << "a second snapshot takes the place of the first";

  Restart();
  Choose("Attic");
  Play(
      "wait 2; tap CloseSpot; wait scene Attic_TitleScene; tap TapStart; wait scene "
      "Attic_GameScene");
  // The guide that greeted the new game must not come back once it has been skipped.
  Play("wait 2; expect not tappable GoalButton");
}

}  // namespace
}  // namespace game
