/*
 * Covers videos that earn a reward, from stocking them to granting what they buy, and the
 * promotions shown to a player who returns. Most tests enter a stage and watch from the hint
 * dialog, then count open tiles and lines in the log, which tell how full a pool is and how often
 * it tried to load. Rewards may be reported from another thread, so the queue that carries work to
 * the main one is tested first.
 */
#include <stdexcept>
#include <thread>
#include <vector>

#include "ads/ads_test.h"
#include "ads/main_thread_queue.h"
#include "core/busy.h"
#include "core/screen_shot.h"
#include "support/test_servers.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Rewards = AdsTest;

TEST_F(Rewards, WorkFromAnotherThreadRunsAtTheNextFrameInOrderPastOneThatFails) {
  Start();
  std::vector<int> ran;
  // The thread is joined before anything is checked, so all its work is posted and the list is
  // never touched from two threads.
  std::thread([&] {
    MainThreadEventExecutor::Execute([&] { ran.push_back(1); });
    MainThreadEventExecutor::Execute([] { throw std::runtime_error("a broken grant"); });
    MainThreadEventExecutor::Execute([&] {
      ran.push_back(3);
      // Posted while the queue is being run, so it must not join the batch in progress.
      MainThreadEventExecutor::Execute([&] { ran.push_back(4); });
    });
  }).join();
  EXPECT_THAT(ran, IsEmpty());
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 3)) << "what an action posts waits for the next frame";
  ExpectError("a broken grant");
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 3, 4));
}

TEST_F(Rewards, AHintOpensForAVideoWatchedToItsEndOrForCoinsAndNotForOneClosedEarly) {
  Start();
  Agree();
  EnterTheAttic();
  Play("tap key CloseButton 12; use key lock; tap chest handle CloseButton; back");
  OpenTheFirstHint();
  Tap("Dialog/UseCoin/WatchButton");
  // This is 0.2 seconds short of the reward, and the extra second afterwards would reveal a late
  // grant.
  Watch(4.8f);
  Wait(1);
  EXPECT_EQ(OpenTiles(), 0) << "closed before its five seconds";

  Play("expect shown Dialog");
  WatchAVideo("Dialog/UseCoin/WatchButton");
  Play("expect hidden Dialog");
  EXPECT_EQ(OpenTiles(), 1);

  SaveData::SetInt("CoinCount", 2);
  Tap("Tile1");
  Play("tap Dialog/UseCoin/UseCoinButton; expect saved CoinCount 0; expect hidden Dialog");
  EXPECT_EQ(OpenTiles(), 2);
  EXPECT_EQ(TimesLogged("現在の広告(Hint)ストック: 3"), 3)
      << "full at the start, and filled again after each of the two videos";
}

/// While a video's reward counts down a tap on its picture does nothing, so the game looks busy
/// and one who waits is held until the reward is earned; its close button still works at once.
TEST_F(Rewards, AVideoCountingDownLooksBusyButItsCloseButtonTakesATapAtOnce) {
  Start();
  Agree();
  EnterTheAttic();
  OpenTheFirstHint();
  // Leaves the video open one second in, with most of the countdown still to go.
  const auto watch = [this] {
    Tap("Dialog/UseCoin/WatchButton");
    WaitToSee("AdLayer/Spot");
    Wait(1);
  };
  watch();
  // If the countdown were not running, closing the video would prove nothing about closing early.
  ASSERT_TRUE(IsBusy()) << "the countdown runs";
  Tap("CloseSpot");
  EXPECT_FALSE(IsShown("AdLayer/Spot")) << "closed early, at once";
  EXPECT_FALSE(IsBusy());
  EXPECT_EQ(OpenTiles(), 0) << "and with nothing earned";

  watch();
  TapAt(PointOver("AdLayer/Spot/Card/Medallion"));
  Wait(0.2f);
  EXPECT_TRUE(IsShown("Busy/Sign")) << "a tap on the picture is let go";
  // The wait lasts as long as the game looks busy. The video stays up after it, since earning the
  // reward does not close it.
  Play("wait");
  ASSERT_TRUE(IsShown("AdLayer/Spot"));
  EXPECT_TRUE(services::Get().ads->Showing()->HasEarned()) << "the wait ends with the reward";
  Play("tap CloseSpot; expect hidden AdLayer/Spot");
  EXPECT_EQ(OpenTiles(), 1);
}

TEST_F(Rewards, ThePoolsFillToThreeAndTheCameraToOne) {
  Start();
  Agree();
  EnterTheAttic();
  Wait(0.5f);
  // The text stops before the number, so it counts each change of the stock and not only the full
  // one.
  const int stock = TimesLogged("現在の広告(Hint)ストック: ");
  EXPECT_LT(stock, 3) << "a second apart";
  Wait(3);
  EXPECT_EQ(TimesLogged("現在の広告(Hint)ストック: 3"), 1);
  // Three lines in all, one of them for a full pool, mean that the pool grew one by one and then
  // stopped.
  EXPECT_EQ(TimesLogged("現在の広告(Hint)ストック: "), 3);
  EXPECT_EQ(TimesLogged("現在の広告(Cameara)ストック: 1"), 1);
  EXPECT_EQ(TimesLogged("現在の広告(Cameara)ストック: "), 1);

  Play("tap CameraButton; tap Shutter");
  WatchAVideo("ShotMenu/Dialog/UseCoin/WatchButton");
  // Leaves time for the picture to be unlocked and the pool to be filled again.
  Play("wait 2");
  EXPECT_TRUE(SaveData::GetBool(ScreenShot::UnlockKey("Attic")));
  EXPECT_TRUE(ScreenShot::instance->screenShot);
  EXPECT_EQ(TimesLogged("現在の広告(Cameara)ストック: 1"), 2)
      << "one more in place of the one shown";
}

TEST_F(Rewards, OfflineAPoolTriesFiveTimesTenSecondsApartThenAWatchStartsAfresh) {
  Start();
  Agree();
  EnterTheAttic();
  // The store goes away only after the stage has been downloaded, so the stage can still be
  // entered after the restart.
  options.store = support::UrlOfNoServer();
  Restart();
  Wait(1);
  ExpectError("RemoteConfig");
  Choose("Attic");
  Watch(2);
  Play("wait scene Attic_TitleScene; tap TapStart; wait scene Attic_GameScene");
  Play("tap GoalButton SkipGuide");

  // The log has one such line for each load that fails, so its count is the number of attempts.
  const auto attempts = [this] {
    return TimesLogged("リワード広告(Hint)のロードを一時停止します");
  };
  // The first attempt fails on entering. The checks then fall 8.5, 9.5, 38 and 39.5 seconds later,
  // with 1, 2, 4 and 5 attempts made, which fits one every ten seconds.
  EXPECT_EQ(attempts(), 1);
  Wait(8.5f);
  EXPECT_EQ(attempts(), 1);
  Wait(1);
  EXPECT_EQ(attempts(), 2);
  Wait(28.5f);
  EXPECT_EQ(attempts(), 4);
  // The first four failures are not errors; only giving up after the fifth is.
  EXPECT_THAT(Errors(), IsEmpty());
  Wait(1.5f);
  EXPECT_EQ(attempts(), 5);
  ExpectError("最大リトライ回数に達したため、広告のロードを中止します。");
  Wait(30);
  EXPECT_EQ(attempts(), 5) << "it has given up";

  OpenTheFirstHint();
  Play("tap Dialog/UseCoin/WatchButton; expect shown FailedToLoad; expect hidden UseCoin");
  // The tap tries again at once, and 40 seconds hold the other four attempts of a new round: 6 + 4
  // = 10.
  EXPECT_EQ(attempts(), 6);
  Wait(40);
  EXPECT_EQ(attempts(), 10);
  ExpectError("最大リトライ回数");
  Play("tap FailedToLoad/OkButton; expect shown Dialog/UseCoin; expect hidden FailedToLoad");
  EXPECT_EQ(OpenTiles(), 0);
}

TEST_F(Rewards, AVideoThatWillNotPlayShowsTheNoticeAndIsOfferedAgain) {
  Start();
  Agree();
  EnterTheAttic();
  // Lets the pool fill first, so that a video is there and it is the showing that fails.
  Wait(3);
  OpenTheFirstHint();
  Faults().failToShow = true;
  Tap("Dialog/UseCoin/WatchButton");
  Step(2);
  ExpectError("リワード広告(Hint)の全画面表示失敗: the promotion would not play");
  Play("expect shown FailedToShow; expect hidden AdLayer/Spot");
  Faults().failToShow = false;
  Play("tap FailedToShow/OkButton; expect shown Dialog/UseCoin");
  // The failed video cost the player nothing, and the next one still opens the tile.
  WatchAVideo("Dialog/UseCoin/WatchButton");
  EXPECT_EQ(OpenTiles(), 1);
}

TEST_F(Rewards, ANetworkThatSpeaksFromAnotherThreadStillGrantsOnTheMainOne) {
  Start();
  Agree();
  EnterTheAttic();
  Faults().fromAnotherThread = true;
  Wait(3);
  OpenTheFirstHint();
  WatchAVideo("Dialog/UseCoin/WatchButton");
  Wait(1);
  EXPECT_EQ(OpenTiles(), 1);
  // The pool is full once at the start and once more after the video, also when the news comes
  // from another thread.
  EXPECT_EQ(TimesLogged("現在の広告(Hint)ストック: 3"), 2);
}

TEST_F(Rewards, WithoutAdsAWatchGrantsAtOnce) {
  // Overrides what the fixture's constructor chose, and has to come before Start().
  options.noAds = true;
  Start();
  Play("tap CoinButton; tap StampCardDialog/Panel/WatchButton");
  Play("expect saved StampCount 1; expect saved StampAdTodayViewCount 1");
  Play("tap StampCardDialog/Panel/CloseButton");
  Choose("Attic");
  Play("tap Download; wait scene Attic_TitleScene; tap TapStart; wait scene Attic_GameScene");
  Play("tap GoalButton SkipGuide");
  OpenTheFirstHint();
  Tap("Dialog/UseCoin/WatchButton");
  Step();
  EXPECT_EQ(OpenTiles(), 1);
  EXPECT_FALSE(IsShown("AdLayer/Spot"));
}

// A way of being away: frames that go on while the game is paused, or a calendar that jumps with
// no frame run. Either must count.
struct Away {
  const char* name;
  float stepped;
  /// Calendar seconds that pass without a frame, as on a host that sleeps in the background.
  int slept;
  bool promotion;

  friend void PrintTo(const Away& away, std::ostream* out) { *out << away.name; }
};

class Resume : public AdsTest, public testing::WithParamInterface<Away> {};

TEST_P(Resume, APromotionGreetsAPlayerBackFromTenSecondsAway) {
  Start();
  Agree();
  EnterTheAttic();
  Wait(2);
  TheWorld().SetPaused(true);
  Wait(GetParam().stepped);
  engine::DateTime now = Calendar();
  now.unixSeconds += GetParam().slept;
  // The calendar moves while the game is still paused, so the jump belongs to the time away.
  SetCalendar(now);
  TheWorld().SetPaused(false);
  Step();
  // The notice is up on the first frame back, but the promotion itself comes about a second later,
  // between the checks at 0.9 and 1.1.
  EXPECT_EQ(IsShown("AdWait"), GetParam().promotion);
  Wait(0.9f);
  EXPECT_FALSE(IsShown("AdLayer/Spot"));
  Wait(0.2f);
  EXPECT_EQ(IsShown("AdLayer/Spot"), GetParam().promotion);
  if (GetParam().promotion) {
    Watch(2);
    Play("expect hidden AdWait");
  }
}

// The limit of ten seconds is included: 9.9 brings nothing and 10 does, by either clock.
INSTANTIATE_TEST_SUITE_P(, Resume,
                         testing::Values(Away{"Away9_9", 9.9f, 0, false},
                                         Away{"Away10", 10, 0, true}, Away{"Slept9", 0, 9, false},
                                         Away{"Slept10", 0, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewards, NoPromotionGreetsAPlayerBackFromAVideo) {
  Start();
  Agree();
  EnterTheAttic();
  Wait(3);
  OpenTheFirstHint();
  Tap("Dialog/UseCoin/WatchButton");
  // Twelve seconds would be enough for a promotion if no video were showing.
  TheWorld().SetPaused(true);
  Wait(12);
  TheWorld().SetPaused(false);
  Wait(1.5f);
  EXPECT_EQ(TimesLogged("interstitial!"), 0);
  Tap("CloseSpot");
  Wait(1);
  EXPECT_EQ(OpenTiles(), 1);
  TheWorld().SetPaused(true);
  Wait(12);
  TheWorld().SetPaused(false);
  Step();
  // The second absence is as long as the first, but no video was opened since, so the promotion
  // comes.
  EXPECT_EQ(TimesLogged("interstitial!"), 1) << "the video's mark lasts one return only";
}

TEST_F(Rewards, AVideosMarkOutlastsALaterTapThatFindsNone) {
  Start();
  Agree();
  EnterTheAttic();
  Wait(3);
  // Set once the pool is full, so the three videos in stock can still be shown but none replaces
  // them.
  Faults().failToLoad = true;
  OpenTheFirstHint();
  for (int video = 0; video < 3; ++video) {
    Tap("Dialog/UseCoin/WatchButton");
    // Closed after one second, each video earns nothing, so the dialog stays open for the next
    // tap.
    Watch(1);
  }
  // The fourth tap finds the pool empty. It must not wipe out the mark left by the third video.
  Tap("Dialog/UseCoin/WatchButton");
  Wait(0.5f);
  EXPECT_TRUE(IsShown("FailedToLoad"));
  TheWorld().SetPaused(true);
  Wait(12);
  TheWorld().SetPaused(false);
  Step();
  EXPECT_EQ(TimesLogged("interstitial!"), 0) << "the player has just seen a video";
  ExpectError("リワード広告(Hint)の読み込み失敗");
}

}  // namespace
}  // namespace game
