#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "support/stage_play.h"

namespace game {
namespace {

/// Every text hint of every shipped stage, in every language, reads in at most three lines of the
/// hint screen, at the size it is meant to be read at.
class HintTexts : public StagePlay, public testing::WithParamInterface<Walkthrough> {};

TEST_P(HintTexts, FitInThreeLines) {
  constexpr int kLines = 3;
  for (const char* language : {"jp", "en", "ko", "cn", "tw"}) {
    SCOPED_TRACE(language);
    BeginAfresh();
    options.language = language;
    OpenStage(GetParam().stage);
    const auto words = The<engine::Text>("HintDialog/TextHint/Panel/Words");
    const float width = words->Object().Size().x;
    const float most = kLines * words->size * words->lineHeight + 1;
    const auto hints = nlohmann::json::parse(engine::TheWorld().TextResource("hint").value());
    int step = 0;
    for (const auto& hint : hints.at("hintText")) {
      words->text = hint.at(language).get<std::string>();
      EXPECT_LE(words->Measure(width).y, most) << "hint " << step << ": " << words->text;
      ++step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, HintTexts, testing::ValuesIn(ShippedWalkthroughs()),
                         [](const auto& walkthrough) { return walkthrough.param.folder; });

}  // namespace
}  // namespace game
