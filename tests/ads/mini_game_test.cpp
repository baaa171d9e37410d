/*
 * Plays a whole stage to its clear scene, where the mini game is offered, and pays for it by video
 * or by coins. Each row of the table is one way to pay, and says whether the game then starts.
 */
#include "ads/ads_test.h"
#include "core/mini_game_manager.h"
#include "core/save_manager.h"

namespace game {
namespace {

struct Way {
  const char* name;
  float watched;  ///< Seconds of video, or none for coins.
  bool starts;

  friend void PrintTo(const Way& row, std::ostream* out) { *out << row.name; }
};

class MiniGame : public AdsTest, public testing::WithParamInterface<Way> {};

TEST_P(MiniGame, StartsForAVideoWatchedToItsEndOrForTwoCoins) {
  Start();
  Agree();
  // This is exactly the price, so paying has to leave 0.
  SaveData::SetInt("CoinCount", 2);
  EnterTheAttic();
  Play(R"(tap key CloseButton 12; use key lock; tap chest handle CloseButton; back
          right; tap 21; press 21 0111; tap CloseButton; back; left
          inspect handle; use head fitHead; tap CloseButton
          right 2; tap 5 51; use hammer jar; tap CloseButton; back; right
          use bell door; wait scene Attic_ClearScene)");
  WaitToSee("MiniGameDialog");
  // A row with no seconds pays with coins.
  if (GetParam().watched > 0) {
    Tap("MiniGameDialog/Confirm/Panel/WatchButton");
    Watch(GetParam().watched);
  } else {
    Play("tap MiniGameDialog/Confirm/Panel/UseCoinButton; expect saved CoinCount 0");
  }
  if (GetParam().starts) {
    WaitForScene("Attic_GameScene");
    EXPECT_TRUE(
        SaveManager::instance->CheckEnableFlag(MiniGameManager::instance->miniGameStartFlagID));
  } else {
    // The wait gives a start that should not happen time to show itself.
    Wait(3);
    Play("expect scene Attic_ClearScene; expect shown MiniGameDialog/Confirm");
  }
}

// A video earns its reward after five seconds, so 5.5 is enough and 3 is not.
INSTANTIATE_TEST_SUITE_P(, MiniGame,
                         testing::Values(Way{"Video", 5.5f, true}, Way{"Coins", 0, true},
                                         Way{"ClosedEarly", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
