#pragma once

#include <string>

#include "core/language.h"
#include "core/vocabulary.h"

namespace game {

/// The card on which videos earn coins: a stamp for each, and three coins for every third. Only so
/// many videos a day count; the day begins at five in the morning.
class StampCardManager final : public Component {
 public:
  static inline Instance<StampCardManager> instance;

  static constexpr int MaxDailyViews = 4;
  static constexpr int ResetHour = 5;
  static constexpr std::string_view LastResetKey = "StampAdLastResetDate";
  static constexpr std::string_view TodayViewCountKey = "StampAdTodayViewCount";

  List<Ref<SceneObject>> stampIcons;
  int stampCount = 0;
  int coinCount = 0;
  Ref<Text> stampProgressText;
  Ref<Text> coinText;
  Ref<Text> watchLimitText;
  Ref<Button> watchAdButton;
  Ref<SceneObject> getCoinDialog;
  LanguageFonts fonts;

  void AddStamp();
  void ResetIfNeeded();
  void UpdateUI();
  void PlayCoinEffect() {}

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
};

/// A moment as the card keeps it, in local time and one form on every device: "2026-12-29
/// 05:00:00".
std::string CardTime(DateTime moment);
/// Local seconds since 1970, or nothing for a text in another form.
std::optional<std::int64_t> ReadCardTime(std::string_view text);

}  // namespace game
