/*
 * Plays the Hawaiian café scripts and checks their lengths and sounds, then looks closely at
 * handovers between pictures and at objects that are shown for part of a script. The close tests
 * pass time to just before and just after an expected change and compare the two states. Answers
 * are played by hand, with Ready called before Play.
 */
#include "actions/answer_animation.h"
#include "actions/families/cut_scene.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class HawaianCafeScripts : public Rig {
 protected:
  HawaianCafeScripts() : Rig("HawaianCafe") {}
};

TEST_F(HawaianCafeScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerCase", 3, "0"},
      {"AnswerCoffee", 5, "0"},
      {"AnswerLei", 4.4, "0"},
      {"UseNuts", 6.2, "useItem 0 1"},
  });
}

TEST_F(HawaianCafeScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Fan", "", 2.4, ""},
      {"Speaker", "010", 9.8, "0 0 0"},
      {"Speaker", "", 2, ""},
      {"Tiki", "0120", 8.3, "0 0 0 0"},
      {"Tiki", "", 1.5, ""},
  });
}

TEST_F(HawaianCafeScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(9, "1 2 escape lough exclamation scene");
}

// A picture stays at full alpha until the one that replaces it is fully in, so no gap shows
// between them. The checks at 3.15 and 3.25 s bracket the first handover, those at 4.25 and 4.35 s
// the second.
TEST_F(HawaianCafeScripts, EachOpeningPictureGoesOnceTheNextIsIn) {
  const auto opening = Mount<CutScene>("Opening");
  const auto first = opening->images[0], second = opening->images[1];
  const auto third = opening->images[2];

  Pass(3.15f);
  EXPECT_EQ(first->color.a, 1);
  EXPECT_LT(second->color.a, 1);
  Pass(0.1f);
  EXPECT_EQ(second->color.a, 1);
  EXPECT_EQ(first->color.a, 0);
  Pass(1);
  EXPECT_LT(third->color.a, 1);
  EXPECT_EQ(second->color.a, 1);
  Pass(0.1f);
  EXPECT_EQ(third->color.a, 1);
  EXPECT_EQ(second->color.a, 0);
}

TEST_F(HawaianCafeScripts, TheCaseShowsItsInsideOnceItsStoryIsBuilt) {
  const auto answer = Mount<AnswerAnimation>("AnswerCase");
  const auto inside = answer->canvasGroups[1];
  // Hidden and transparent at the start, so that being shown and fading in can be checked apart:
  // at 0.55 s it is shown with alpha still 0, and by 3.05 s it is opaque.
  inside->Object().Hide();
  inside->alpha = 0;
  answer->Ready();
  answer->Play();

  Pass(0.45f);
  EXPECT_FALSE(inside->Object().IsShown());
  Pass(0.1f);
  EXPECT_TRUE(inside->Object().IsShown());
  EXPECT_EQ(inside->alpha, 0);
  Pass(2.5f);
  EXPECT_EQ(inside->alpha, 1);
}

TEST_F(HawaianCafeScripts, TheLeisFlyOnlyWhileTheyAreShown) {
  const auto leis = Mount<AnswerAnimation>("AnswerLei");
  const auto flying = leis->objects[0];
  flying->Hide();
  bool hiddenByTheEnd = false;
  // Notes the state at the moment of completion, so hiding the leis any later would fail.
  leis->onComplete = [&] { hiddenByTheEnd = !flying->IsShown(); };

  leis->Ready();
  leis->Play();
  Pass(0.1f);
  EXPECT_TRUE(flying->IsShown());
  Pass(2.8f);
  // (40, 80) is the generic point of index 3: (10, 20) times 4.
  EXPECT_EQ(leis->transforms[0]->Position(), (Vec2{40, 80}));
  EXPECT_EQ(leis->transforms[1]->Position(), (Vec2{40, 80}));
  Pass(2);
  EXPECT_TRUE(hiddenByTheEnd);
}

TEST_F(HawaianCafeScripts, EachNoteSetsOffDarkFromWhereItStarted) {
  const auto speaker = Mount<Animation>("Speaker", {}, "1");
  const auto note = speaker->images[1];
  const auto flight = speaker->transforms[1], idle = speaker->transforms[0];
  const Vec2 start = flight->Position();

  // The second round matters most: the first leaves the note at (40, 80), so it must be brought
  // back to its start before it flies again.
  for (const float untilItSetsOff : {1.02f, 3.0f}) {
    SCOPED_TRACE(untilItSetsOff);
    // Made white and opaque in each round, so that black and nearly clear must come from the
    // script.
    note->color = kWhite;
    Pass(untilItSetsOff);
    EXPECT_EQ(note->color.r, 0);
    EXPECT_LT(note->color.a, 0.1f);
    // The note may already have moved a little by now, hence the wide tolerance.
    EXPECT_NEAR(flight->Position().x, start.x, 5);
    EXPECT_NEAR(flight->Position().y, start.y, 5);
    Pass(1.6f);
    EXPECT_EQ(flight->Position(), (Vec2{40, 80}));
    EXPECT_EQ(idle->Position(), start) << "only the digit's note flies";
  }
}

}  // namespace
}  // namespace stage_test
