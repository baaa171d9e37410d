/*
 * Plays the Office scripts and checks their lengths and sounds, then what the opening, the
 * parakeet and the tumbler show at chosen moments. The per-digit tests first pass the script's own
 * start delay and then move on by one digit's length at a time.
 */
#include "engine/ui/text.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class OfficeScripts : public Rig {
 protected:
  OfficeScripts() : Rig("Office") {}
};

TEST_F(OfficeScripts, ActionsEndOnTime) {
  ExpectActions({{"AnswerLocker", 3.8, "0 1", Ends::Leaving}});
}

TEST_F(OfficeScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Call", "", 4.2, "0"},
      {"ClearMiniGame", "", 3, ""},
      {"Inko", "01", 5.4, "0 0"},
      {"Tumbler", "012", 7.5, "0 0 0"},
  });
}

TEST_F(OfficeScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(10.6, "0 1 2 1 lough exclamation scene");
}

TEST_F(OfficeScripts, TheOpeningLeavesOnlyItsLastPictureAsItFades) {
  const auto opening = Mount<Animation>("Opening");
  // All are lit first, so that each of the first three has to be cleared by the script; 9.9 s is
  // shortly before the end at 10.6 s.
  for (const auto& picture : opening->images) picture->color = kWhite;
  Pass(9.9f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(opening->images[i]->color.a, i == 3 ? 1 : 0) << i;
}

TEST_F(OfficeScripts, TheParakeetSaysEachDigitsWord) {
  // The repeated 1 checks that the same word is shown a second time.
  const auto parakeet = Mount<Animation>("Inko", {}, "110");
  const auto words = parakeet->Object().Child("text")->Need<Text>();
  Pass(parakeet->startDelay + 0.1f);
  for (const char* word : {"strings1", "strings1", "strings0"}) {
    EXPECT_EQ(words->text, word);
    EXPECT_GT(parakeet->canvasGroups[0]->alpha, 0);
    Pass(2.2f);
  }
}

TEST_F(OfficeScripts, TheTumblerRunsAtItsSizeForEachDigit) {
  const auto tumbler = Mount<Animation>("Tumbler", {}, "012");
  // Set apart from 1 and 2, so that the last expected size can only come from the stored start
  // scale: digits 0, 1 and 2 give 1, 2 and 0.5.
  tumbler->startScales[0] = {0.5f, 0.5f};
  Pass(tumbler->startDelay + 0.1f);
  for (const float scale : {1.f, 2.f, 0.5f}) {
    EXPECT_EQ(tumbler->transforms[0]->scale, (Vec2{scale, scale}));
    Pass(2);
  }
}

}  // namespace
}  // namespace stage_test
