/*
 * Checks the ToyShop stage's timings and sounds by table, then the ball's throw and the moles'
 * holes by hand. The tests by hand mount a script, start it with Play or build its replay into a
 * sequence, and pass more time than it needs before reading positions, colours and whether a
 * hole's object is shown. Flags set on the rig and hiding the view change what a mole's script
 * leaves behind.
 */
#include "actions/wrong_answer_animation.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class ToyShopScripts : public Rig {
 protected:
  ToyShopScripts() : Rig("ToyShop") {}
};

TEST_F(ToyShopScripts, ActionsEndOnTime) {
  ExpectActions({
      {"UseScissors", 2.9, "useItem 0 1"},
      {"WrongAnswerMole", 1.7, "0"},
  });
}

TEST_F(ToyShopScripts, PressesTakeTheirTime) {
  ExpectPresses({
      {"InputBasketBall", 0, 1.7, "0"},
      {"InputMole", 2, 1.7, "0"},
  });
}

TEST_F(ToyShopScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Train", "012", 8, "0 0 0"},
      {"Star", "", 14, "0 0 0 0 0"},
  });
}

TEST_F(ToyShopScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(7.2, "0 escape lough exclamation scene");
}

TEST_F(ToyShopScripts, TheBallGoesLeftOnlyForPositionZero) {
  // 4 is tried besides 1 to show that the choice is between zero and the rest, not between even
  // and odd or left and right neighbours.
  for (const auto& [position, x] : {std::pair{0, -155}, {1, 155}, {4, 155}}) {
    const auto shot = Mount<InputAnimation>("InputBasketBall");
    shot->Play(position);
    Pass(2);
    EXPECT_EQ(shot->transforms[0]->Position(), (Vec2{static_cast<float>(x), 380 - 800}));
    EXPECT_EQ(shot->transforms[0]->scale, (Vec2{1, 1}));
  }
}

TEST_F(ToyShopScripts, AStruckMoleStaysDownUntilTheViewIsLeftUnlessAllAreCaught) {
  // The uncaught case must come first, as nothing here clears the flag that the second one sets.
  for (const bool caught : {false, true}) {
    SCOPED_TRACE(caught ? "all caught" : "still playing");
    const auto moles = Mount<InputAnimation>("InputMole");
    moles->images[4]->color = kWhite;
    if (caught) SetFlag(29);

    moles->Play(3);
    EXPECT_FALSE(moles->objects[3]->IsShown()) << "at the press";
    Pass(2);
    EXPECT_EQ(moles->transforms[0]->Position(), (Vec2{-30, -30}));
    EXPECT_EQ(moles->images[4]->color.a, 0);
    EXPECT_FALSE(moles->objects[3]->IsShown());

    view->Hide();
    // The struck mole's picture is at 0 by now in both cases. Leaving the view brings it back to 1
    // only while the flag is unset; the hole's object returns either way.
    EXPECT_EQ(moles->images[4]->color.a, caught ? 0 : 1);
    EXPECT_TRUE(moles->objects[3]->IsShown());
  }
}

TEST_F(ToyShopScripts, TheHintsReplayOfAMoleLeavesItsHoleOpen) {
  const auto moles = Mount<InputAnimation>("InputMole");
  Sequence replay = moles->NewSequence();
  // Builds the animation without Play, which would have hidden the hole's object at the press.
  moles->ReadyAnswerAnim(1, replay);
  Pass(2);
  EXPECT_TRUE(moles->objects[1]->IsShown());
}

TEST_F(ToyShopScripts, AHolePressedDuringTheWrongAnswerTakesPressesAgainOnceItIsOver) {
  // Both moments lie within the 1.7 s of the wrong answer, one early and one late. The second Pass
  // fills the time up to 2 s, past its end.
  for (const float pressedAt : {0.3f, 1.2f}) {
    SCOPED_TRACE(pressedAt);
    const auto wrong = Mount<WrongAnswerAnimation>("WrongAnswerMole");
    const auto hole = wrong->objects[2];
    wrong->ReadySE();
    wrong->Play();
    wrong->onComplete = [this] { ++completions; };

    Pass(pressedAt);
    // Stands in for a press, which hides the hole's object in the same way.
    hole->Hide();
    Pass(2 - pressedAt);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(hole->IsShown());
    EXPECT_EQ(wrong->images[4]->color.a, 1);
  }
}

}  // namespace
}  // namespace stage_test
