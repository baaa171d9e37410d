/*
 * Reads the coin balance from the save, kept within bounds, and takes the price from it.
 */
#include "ads/coins.h"

#include <algorithm>
#include <cstdint>

#include "core/save_data.h"

namespace game {
namespace {
constexpr std::string_view kBalance = "CoinCount";
}

int SavedCount(std::string_view key, int most) {
  const std::int64_t saved = SaveData::GetLong(key, 0);
  // Clamped at 64 bits and only then narrowed: a saved 5,000,000,000 gives `most`, not a wrapped
  // int.
  const auto kept = static_cast<int>(std::clamp<std::int64_t>(saved, 0, most));
  if (kept != saved)
    LogWarning("The saved {} of {} is out of bounds; {} is taken", key, saved, kept);
  return kept;
}

int CoinBalance() { return SavedCount(kBalance, kMostCoins); }

void SpendCoins() {
  SaveData::SetInt(kBalance, CoinBalance() - kCoinPrice);
  SaveData::Save();
}

}  // namespace game
