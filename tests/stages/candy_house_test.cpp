/*
 * Checks the CandyHouse scripts on the shared rig: run times and sounds by table, then the
 * pictures of the opening, the speech bubble, the xylophone and the roll cake. The roll cake gets
 * the closest look, because it remembers its page between taps, forgets it when switched off, and
 * turns its pages unasked in a hint copy. Those tests compare the alphas of all its pages at once,
 * so a page left showing fails as surely as one that is missing.
 */
#include "actions/families/cut_scene.h"
#include "engine/ui/text.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class CandyHouseScripts : public Rig {
 protected:
  CandyHouseScripts() : Rig("CandyHouse") {}

  static std::vector<float> Alphas(const Action& action) {
    std::vector<float> alphas;
    for (const auto& image : action.images) alphas.push_back(image->color.a);
    return alphas;
  }
};

TEST_F(CandyHouseScripts, ActionsEndOnTime) {
  ExpectActions({
      {"RollCake", 0.6, "0"},
      {"UseChackaman", 4.4, "useItem 0"},
      {"UseNeedle", 3.3, "useItem 0 1", Ends::Leaving},
  });
}

TEST_F(CandyHouseScripts, PressesTakeTheirTime) {
  ExpectPresses({{"InputXylophone", 0, 1.1, "0"}, {"InputXylophone", 3, 1.1, "3"}});
}

TEST_F(CandyHouseScripts, LoopsRunTheirCycles) {
  // The bubble's cycle is 1 s plus 2.2 s for each phrase: two phrases make 5.4 s, and none leaves
  // 1 s with no sound.
  ExpectLoops({
      {"Fire", "01", 10.8, "0 0"},
      {"TrickOrTreat", "", 5.4, "0 0", {{"strings", 2.0}}},
      {"TrickOrTreat", "", 1, "", {{"strings", 0.0}}},
  });
}

TEST_F(CandyHouseScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(9.7, "0 1 2 escape lough exclamation scene");
}

TEST_F(CandyHouseScripts, TheThiefsGlimpsesVanishAsTheLastOneStartsToFade) {
  const auto opening = Mount<CutScene>("Opening");
  const auto far = opening->images[0], nearer = opening->images[1], thief = opening->images[2];
  const auto sweets = opening->images[3];
  // The sweets are made visible by hand, so that their vanishing along with the glimpses can be
  // seen.
  sweets->color.a = 1;

  // The calm, then three glimpses of half a second with half a second after each.
  Pass(4.4f);
  EXPECT_EQ(far->color.a, 1);
  EXPECT_EQ(nearer->color.a, 1);
  EXPECT_EQ(sweets->color.a, 1);
  // This short step crosses the moment when the last picture starts to fade. The other pictures
  // are gone at once, while the thief is caught partway between 1 and 0.
  Pass(0.2f);
  EXPECT_EQ(far->color.a, 0);
  EXPECT_EQ(nearer->color.a, 0);
  EXPECT_EQ(sweets->color.a, 0);
  EXPECT_GT(thief->color.a, 0);
  EXPECT_LT(thief->color.a, 1);
}

TEST_F(CandyHouseScripts, TheBubbleSaysItsPhrasesInTurnAndHidesUntilTheFirst) {
  const auto loop = Mount<Animation>("TrickOrTreat", {{"strings", 2.0}});
  const auto bubble = loop->canvasGroups[0];
  const auto words = view->Child("text")->Need<Text>();

  // Still within the start delay, when the bubble must not show a phrase yet.
  Pass(0.2f);
  EXPECT_EQ(bubble->alpha, 0);
  // Half a second's start delay; each phrase shows for 2.2 s.
  Pass(1.3f);
  EXPECT_EQ(words->text, "strings0");
  EXPECT_EQ(bubble->alpha, 1);
  // Now at 3 s: the first phrase ran from 0.5 s to 2.7 s, so the second has taken its place.
  Pass(1.5f);
  EXPECT_EQ(words->text, "strings1");
}

TEST_F(CandyHouseScripts, TheXylophoneLightsThePressedBarAndItsGlow) {
  const auto xylophone = Mount<InputAnimation>("InputXylophone");
  xylophone->Play(3);
  xylophone->seq.Resume();
  Pass(0.45f);
  // A bar owns two neighbouring pictures, itself at twice its number and its glow right after. Bar
  // 3 uses 6 and 7; picture 4 belongs to bar 2 and has to stay dark.
  EXPECT_EQ(xylophone->images[6]->color.a, 1);
  EXPECT_GT(xylophone->images[7]->color.a, 0);
  EXPECT_EQ(xylophone->images[4]->color.a, 0);
}

TEST_F(CandyHouseScripts, TheRollCakeShowsAndHidesEachPageInTurn) {
  const auto cake = Mount("RollCake", {{"images", 3.0}});
  // Odd taps show the next page and even ones clear it, so three pages take six taps and the
  // seventh is back at the first.
  const std::vector<std::vector<float>> afterTap = {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0},
                                                    {0, 0, 1}, {0, 0, 0}, {1, 0, 0}};
  for (std::size_t tap = 0; tap < afterTap.size(); ++tap) {
    Perform(*cake);
    EXPECT_EQ(Alphas(*cake), afterTap[tap]) << "tap " << tap + 1;
  }
}

TEST_F(CandyHouseScripts, SwitchingTheRollCakeOffStartsItAgainFromTheFirstPage) {
  const auto cake = Mount("RollCake", {{"images", 3.0}});
  // Three taps leave the second page showing. A fourth would clear it, so seeing the first page
  // after the switch shows that the count began anew.
  for (int tap = 0; tap < 3; ++tap) Perform(*cake);
  ASSERT_EQ(Alphas(*cake), (std::vector<float>{0, 1, 0}));

  cake->Object().Hide();
  Step();
  EXPECT_EQ(Alphas(*cake), (std::vector<float>{0, 0, 0}));
  cake->Object().Show();
  Perform(*cake);
  EXPECT_EQ(Alphas(*cake), (std::vector<float>{1, 0, 0}));
}

TEST_F(CandyHouseScripts, OnlyACopyMadeOnceTheFlagIsSetLeafsThroughByItself) {
  const struct {
    bool flagFirst;
    bool copied;
    bool leafs;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flagFirst << c.copied);
    auto cake = Mount("RollCake", {{"images", 3.0}});
    if (c.flagFirst) SetFlag(3);
    // From here on the copy's cake is the one looked at; it lies under the view's child named
    // region.
    if (c.copied) cake = CopyToHint(*view)->Child("region")->Need<Action>();
    // The flag ends up set in all three cases, so what differs is whether it was set before the
    // copy was made, and whether there is a copy at all.
    SetFlag(3);
    // Half a second's pause, then each page comes in over half a second and stays as long.
    Pass(1.1f);
    // The first page is fully in at 1 s, so 1.1 s finds it at exactly 1. The later reading shows
    // that the pages go on turning without a tap.
    EXPECT_EQ(Alphas(*cake),
              c.leafs ? (std::vector<float>{1, 0, 0}) : (std::vector<float>{0, 0, 0}));
    Pass(1.6f);
    EXPECT_EQ(Alphas(*cake),
              c.leafs ? (std::vector<float>{0, 1, 0}) : (std::vector<float>{0, 0, 0}));
  }
}

}  // namespace
}  // namespace stage_test
