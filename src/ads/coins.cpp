#include "ads/coins.h"

#include "core/save_data.h"

namespace game {
namespace {
constexpr std::string_view kBalance = "CoinCount";
}

int CoinBalance() { return SaveData::GetInt(kBalance); }

void SpendCoins() {
  SaveData::SetInt(kBalance, CoinBalance() - kCoinPrice);
  SaveData::Save();
}

}  // namespace game
