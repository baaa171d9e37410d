#pragma once

#include <string_view>

namespace game {

/// As many coins as a balance may hold.
inline constexpr int kMostCoins = 1'000'000;

/// What a hint, a stage's camera or a mini-game costs in place of a video.
inline constexpr int kCoinPrice = 2;

/// A count from the save, from 0 to `most`: one outside, which only a save changed from outside can
/// hold, is logged and brought within.
int SavedCount(std::string_view key, int most);

int CoinBalance();
/// Takes the price and saves. The buttons that call it are enabled only while it can be paid.
void SpendCoins();

}  // namespace game
