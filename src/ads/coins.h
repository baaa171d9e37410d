#pragma once

namespace game {

/// What a hint, a stage's camera or a mini-game costs in place of a video.
inline constexpr int kCoinPrice = 2;

int CoinBalance();
/// Takes the price and saves. The buttons that call it are enabled only while it can be paid.
void SpendCoins();

}  // namespace game
