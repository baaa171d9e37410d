/*
 * Checks the stamp card, on which videos earn stamps and a full card turns into coins. The counts
 * live in the save, so the tests write them there directly and restart to see how the game reads
 * them. The last two tests do so with counts out of bounds and with dates around the daily reset.
 */
#include <chrono>
#include <string>

#include "ads/ads_test.h"
#include "ads/coins.h"
#include "ads/stamp_card.h"

namespace game {
namespace {

using StampCard = AdsTest;

TEST_F(StampCard, EveryThirdStampGivesThreeCoinsAndFourVideosADayCount) {
  Start();
  Agree();
  Play("tap CoinButton");
  for (int stamp = 1; stamp <= 2; ++stamp) WatchAVideo("StampCardDialog/Panel/WatchButton");
  Play("expect saved StampCount 2; expect hidden GetCoinDialog; expect text Progress \"1 more\"");
  WatchAVideo("StampCardDialog/Panel/WatchButton");
  // The third stamp empties the card at once, so the stamps go back to 0 as the coins arrive.
  Play("expect shown GetCoinDialog; expect saved CoinCount 3; expect saved StampCount 0");
  Play("expect hidden Stamp0/Stamp Stamp1/Stamp Stamp2/Stamp; expect text Coins/Text \"3 coins\"");
  Play("tap GetCoinDialog/Panel/Accept");

  WatchAVideo("StampCardDialog/Panel/WatchButton");
  // The day's limit counts videos and not stamps: the fourth video is the first stamp of a new
  // card.
  Play("expect saved StampAdTodayViewCount 4; expect shown Stamp0/Stamp; expect text Limit 0");
  EXPECT_FALSE(CanTap("StampCardDialog/Panel/WatchButton")) << "four a day";
  EXPECT_THAT(SaveData::GetString(StampCardManager::LastResetKey),
              testing::MatchesRegex("2025-06-01 12:00:[0-9][0-9]"));
}

TEST_F(StampCard, AVideoThatCannotBeHadShowsTheNoticeAndGivesNoStamp) {
  // The fault is in place as the services are built, so no video can be loaded beforehand.
  BuildWith([](services::Services& built) { built.ads->faults.failToLoad = true; });
  Start();
  Agree();
  Play("tap CoinButton; tap StampCardDialog/Panel/WatchButton");
  Play("expect shown StampFailedToLoad; expect hidden StampCardDialog");
  Play("tap StampFailedToLoad/OkButton; expect shown StampCardDialog");
  EXPECT_EQ(SaveData::GetInt("StampCount"), 0);
}

/// Counts that only a save changed from outside can hold are brought within bounds, and logged.
TEST_F(StampCard, CountsFromOutsideAreKeptWithinTheCard) {
  // In the first row the coins are cut to 1,000,000, and the three that the video earns cannot
  // raise them further. In the last, 4 stamps become 2, so one video fills the card and 7 + 3 = 10
  // coins.
  const struct {
    const char* coins;
    const char* stamps;
    const char* views;
    const char* progress;
    const char* limit;
    int coinsAfterAVideo;
  } cases[] = {
      {"2147483647", "2", "0", "1 more", "today: 4", 1'000'000},
      {"-40", "2147483647", "0", "1 more", "today: 4", 3},
      {"99999999999", "-5", "3", "3 more", "today: 1", 1'000'000},
      {"7", "4", "-100", "1 more", "today: 4", 10},
  };
  Start();
  Agree();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " " << c.stamps << " " << c.views);
    // Written as text because a value such as 99999999999 does not fit an int.
    SaveData::SetString("CoinCount", c.coins);
    SaveData::SetString("StampCount", c.stamps);
    SaveData::SetString(StampCardManager::TodayViewCountKey, c.views);
    // Dated now, so the daily reset does not clear the views this case has just set.
    SaveData::SetString(StampCardManager::LastResetKey, CardTime(Calendar()));
    SaveData::Save();
    // The log goes on from case to case, so only a rise in the count shows that this one was
    // reported.
    const int warned = TimesLogged("is out of bounds");
    Restart();
    if (IsShown("NewsDialog")) Tap("NewsDialog/Decline");
    Tap("CoinButton");
    Play(std::string("expect text Progress \"") + c.progress + "\"; expect text Limit \"" +
         c.limit + "\"");
    EXPECT_GT(TimesLogged("is out of bounds"), warned);

    WatchAVideo("StampCardDialog/Panel/WatchButton");
    EXPECT_EQ(CoinBalance(), c.coinsAfterAVideo);
    EXPECT_GE(SaveData::GetInt("StampCount"), 0);
    EXPECT_LT(SaveData::GetInt("StampCount"), 3);
    if (IsShown("GetCoinDialog")) Tap("GetCoinDialog/Panel/Accept");
    Tap("StampCardDialog/Panel/CloseButton");
  }
}

constexpr int kTokyo = 9 * 60 * 60;

/// On 1 June 2025 in Tokyo, or a few days on.
engine::DateTime InTokyo(int day, int hour, int minute = 0) {
  using namespace std::chrono;
  // Tokyo's clock time is first taken as if it were UTC, and then nine hours come off: 5:00 on 2
  // June becomes 20:00 UTC on 1 June.
  const sys_seconds local = sys_days{year{2025} / June / day} + hours{hour} + minutes{minute};
  return {local.time_since_epoch().count() - kTokyo, kTokyo};
}

TEST_F(StampCard, TheDaysCountStartsAfreshAtTheMostRecentFiveOClock) {
  // At 5:00 sharp a new day has begun, so a reset at 4:59 is out of date. At 4:58 the day still
  // runs from five the morning before: a reset at 5:00:00 holds, while one at 4:59:59 does not. A
  // date that cannot be read counts as out of date.
  const struct {
    const char* last;
    engine::DateTime now;
    bool cleared;
  } cases[] = {
      {"2025-06-02 04:59:00", InTokyo(2, 5), true},
      {"2025-06-02 05:00:00", InTokyo(2, 23, 30), false},
      {"2025-06-01 05:00:00", InTokyo(2, 4, 58), false},
      {"2025-06-01 04:59:59", InTokyo(2, 4, 58), true},
      {"2025-05-28 12:00:00", InTokyo(2, 4), true},
      {"yesterday", InTokyo(2, 12), true},
      {"", InTokyo(2, 3), true},
  };
  Start();
  Agree();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    // Starts from the full limit, so the button can be tapped only if the count was cleared.
    SaveData::SetInt(StampCardManager::TodayViewCountKey, 4);
    SaveData::SetString(StampCardManager::LastResetKey, c.last);
    SaveData::Save();
    SetCalendar(c.now);
    Restart();
    if (IsShown("NewsDialog")) Tap("NewsDialog/Decline");
    Tap("CoinButton");
    EXPECT_EQ(SaveData::GetInt(StampCardManager::TodayViewCountKey), c.cleared ? 0 : 4);
    EXPECT_EQ(CanTap("StampCardDialog/Panel/WatchButton"), c.cleared);
  }
}

}  // namespace
}  // namespace game
