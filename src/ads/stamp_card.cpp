/*
 * Counts watched videos as stamps, pays coins for each full card, and keeps the number of views in
 * the current day. WhenStarted clears a stale day first and then loads the saved counts; AddStamp
 * changes the counts, saves them and redraws. Times are stored as local text that CardTime writes
 * and ReadCardTime parses, and a new day is found by comparing those seconds with LastReset.
 */
#include "ads/stamp_card.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "ads/coins.h"
#include "core/save_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr int kStampsPerCard = 3;
// kProgressLine spells out 3 coins in each language, so a change here needs new texts too.
constexpr int kCoinsPerCard = 3;
constexpr std::int64_t kDay = 24 * 60 * 60;

const Translations kCoinLine{"所有コイン：{0}枚", "{0} coins owned", "{0}코인 보유 중",
                             "拥有 {0} 枚硬币", "擁有 {0} 枚金幣"};
const Translations kProgressLine{
    "動画を見てスタンプを貯めよう。\nあと{0}個で3コイン取得！",
    "Watch ads to collect stamps.\n{0} more to get 3 coins!",
    "광고를 시청하고 도장을 모으세요.\n{0}개 더 모으면 코인 3개 획득!",
    "观看视频收集印章。\n再集齐{0}个可获得3枚硬币！",
    "觀看影片來收集印章。\n再集{0}個可獲得3枚金幣！",
};
const Translations kLimitLine{"本日の視聴可能回数：{0}回", "Remaining available views\ntoday: {0}",
                              "오늘 남은 시청 가능 횟수: {0}회", "今日剩余可观看次数：{0}次",
                              "今天剩餘可觀看次數：{0}次"};

std::int64_t LocalSeconds(DateTime moment) { return moment.unixSeconds + moment.utcOffsetSeconds; }

/// The most recent five o'clock, at or before the moment.
std::int64_t LastReset(std::int64_t localSeconds) {
  const std::int64_t sinceFive = localSeconds - StampCardManager::ResetHour * 60 * 60;
  // A C++ remainder takes the sign of the dividend, so adding kDay keeps it in range for negative
  // times as well. At 03:00 the shifted time is 22:00 of the day before, which gives yesterday's
  // five o'clock; 05:00 exactly gives today's.
  const std::int64_t dayStart = sinceFive - ((sinceFive % kDay) + kDay) % kDay;
  return dayStart + StampCardManager::ResetHour * 60 * 60;
}

void Write(const Ref<Text>& label, const std::string& text, FontFace font) {
  if (!label) return;
  label->text = text;
  label->font = font;
}

}  // namespace

std::string CardTime(DateTime moment) {
  using namespace std::chrono;
  // The offset is already added, so local time can be split as if it were UTC.
  const sys_seconds local{seconds{LocalSeconds(moment)}};
  const auto day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss time{local - day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<std::int64_t> ReadCardTime(std::string_view text) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char end = 0;
  const std::string copy(text);
  // The final %c matches only if something follows the seconds, so exactly six conversions mean a
  // complete text with nothing after it.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &end) != 6) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                            day{static_cast<unsigned>(d)}};
  // %2d also accepts a sign, so an hour of -1 can get this far; date.ok() turns away days such as
  // 30 February.
  if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  return sys_days{date}.time_since_epoch().count() * kDay + h * 3600 + mi * 60 + s;
}

void StampCardManager::Describe(Fields& fields) {
  fields("stampIcons", stampIcons)("stampProgressText", stampProgressText)("coinText", coinText);
  fields("watchLimitText", watchLimitText)("watchAdButton", watchAdButton);
  fields("getCoinDialog", getCoinDialog);
  fonts.Describe(fields);
}

void StampCardManager::WhenCreated() { instance.Claim(this); }

void StampCardManager::WhenStarted() {
  ResetIfNeeded();
  // A full card is emptied as its last stamp comes, so it never holds as many as it has room for.
  stampCount = SavedCount("StampCount", kStampsPerCard - 1);
  coinCount = CoinBalance();
  UpdateUI();
}

void StampCardManager::ResetIfNeeded() {
  const std::int64_t now = LocalSeconds(TheWorld().Now());
  const auto last = ReadCardTime(SaveData::GetString(LastResetKey));
  const std::int64_t reset = LastReset(now);
  // With 04:50 saved and 05:10 now, the day has turned; with 05:00:00 saved, it has not. A text
  // that cannot be read counts as a new day. Stamps and coins are left alone.
  if (last && *last >= reset) return;
  SaveData::SetInt(TodayViewCountKey, 0);
  SaveData::SetString(LastResetKey, CardTime(TheWorld().Now()));
  SaveData::Save();
}

void StampCardManager::AddStamp() {
  SaveData::SetInt(TodayViewCountKey,
                   std::min(SavedCount(TodayViewCountKey, MaxDailyViews) + 1, MaxDailyViews));
  SaveData::SetString(LastResetKey, CardTime(TheWorld().Now()));
  // The third stamp empties the card and pays at once: 2 stamps and 5 coins become 0 and 8, if
  // kMostCoins allows it.
  if (++stampCount == kStampsPerCard) {
    stampCount = 0;
    coinCount = std::min(coinCount + kCoinsPerCard, kMostCoins);
    SaveData::SetInt("CoinCount", coinCount);
    if (getCoinDialog) getCoinDialog->Show();
  }
  SaveData::SetInt("StampCount", stampCount);
  SaveData::Save();
  UpdateUI();
}

void StampCardManager::UpdateUI() {
  for (int i = 0; i < stampIcons.Count(); ++i) stampIcons[i]->SetShown(i < stampCount);
  const int viewsLeft = MaxDailyViews - SavedCount(TodayViewCountKey, MaxDailyViews);
  const Language::Name language = CurrentLanguage();
  const FontFace font = fonts.For(language);
  const auto line = [&](const Translations& text, int value) {
    // The format depends on the language at run time, so a bad placeholder in a translation throws
    // here instead of failing to compile.
    return fmt::format(fmt::runtime(text.In(language)), value);
  };
  Write(coinText, line(kCoinLine, coinCount), font);
  Write(stampProgressText, line(kProgressLine, kStampsPerCard - stampCount), font);
  Write(watchLimitText, line(kLimitLine, viewsLeft), font);
  if (watchAdButton) watchAdButton->interactable = viewsLeft > 0;
}

}  // namespace game
