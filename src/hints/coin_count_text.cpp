/*
 * Writes the coin balance on the label when enabled, adds what the coins would buy, and lets the
 * coin button be pressed if they suffice. Balance and price come from the purse given to
 * Providers, and the wording depends on the language and on the name of the root object.
 */
#include "hints/coin_count_text.h"

#include "core/providers.h"
#include "core/save_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hints/coin_purse.h"

namespace game {
namespace {

const Translations kBalance{"{0}コイン所有。", "{0} coins owned.", "{0}코인 보유 중.",
                            "拥有 {0} 枚硬币。", "擁有 {0} 枚金幣。"};
// A new price needs new words here: the 2 is part of the text, while the button goes by Price().
const Translations kWaysToPay{"動画視聴 or 2コイン使用で", "Watch a video or use 2 coins",
                              "광고 시청 또는 코인 2개 사용으로", "观看视频或使用 2 枚硬币",
                              "觀看影片或使用 2 枚金幣"};

// Matched as a part of the root's name, and the first match wins, so order matters for a name that
// holds two of these.
const struct {
  std::string_view root;
  Translations question;
} kOffers[] = {
    {"Hint",
     {"ヒントを見ませんか？", "to view a hint?", "힌트를 보시겠습니까?", "来查看提示？",
      "來查看提示？"}},
    {"ScreenShot",
     {"カメラを使いませんか？", "to use the camera?", "카메라를 사용하시겠습니까?", "来使用相机？",
      "來使用相機？"}},
    {"ClearDialog",
     {"ミニゲームをプレイしませんか？", "to play a mini-game?", "미니게임을 하시겠습니까?",
      "来玩小游戏？", "來玩小遊戲？"}},
};

std::string CoinLine(int coins, std::string_view root, Language::Name language) {
  // The format is chosen at run time, so the compiler does not check the placeholder in each
  // translation.
  std::string line = fmt::format(fmt::runtime(kBalance.In(language)), coins);
  if (language == Language::Name::SYSTEM) return line;
  for (const auto& offer : kOffers) {
    if (root.find(offer.root) == std::string_view::npos) continue;
    return fmt::format("{}\n{}\n{}", line, kWaysToPay.In(language), offer.question.In(language));
  }
  return line;
}

}  // namespace

void CoinCountText::Describe(Fields& fields) {
  fields("useCoinButton", useCoinButton);
  fonts.Describe(fields);
}

void CoinCountText::WhenEnabled() {
  const int coins =
      Providers<CoinPurse>::First([](const CoinPurse& purse) { return purse.Balance(); });
  if (const auto label = Object().Get<RichText>()) {
    const Language::Name language = CurrentLanguage();
    label->text = CoinLine(coins, Object().Root().name, language);
    label->font = fonts.For(language);
  } else {
    LogWarning("RichText がアタッチされていません");
  }
  // Set even when the label is missing. A balance equal to the price is enough.
  useCoinButton->Need<Button>()->interactable =
      coins >= Providers<CoinPurse>::First([](const CoinPurse& purse) { return purse.Price(); });
}

}  // namespace game
