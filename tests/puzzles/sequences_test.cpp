/*
 * Tests puzzles that are judged by the order of input: keys pressed, circles joined by a drag, and
 * clouds picked step by step. They share a pattern: enter part of a sequence, look at what the
 * puzzle kept, then finish it and expect the step to be done. Wrong tries and leaving the view
 * must clear what was entered, and the tests show this by entering input that would give another
 * result if it had been kept. Much of the rest is timing, since presses during an animation are
 * dropped.
 */
#include "actions/input_animation.h"
#include "core/busy.h"
#include "engine/scene/registry.h"
#include "puzzles/cloud_input.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"
#include "puzzles/rotate.h"
#include "puzzles/workshop.h"

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Keypads = Workshop;
using Patterns = Workshop;

TEST_F(Keypads, AcceptTheAnswerAfterAnyWrongPresses) {
  Visit("22");
  // With the 1 below the input ends in 2051, the answer; the two 3s before it must do no harm.
  Enter("33205");
  EXPECT_FALSE(IsLocked());
  Enter("1", 0);
  EXPECT_NEAR(SecondsUntil(IsLocked), 0.15f + 0.07f, kSlack);
  Play("expect done keypad");
}

TEST_F(Keypads, AcceptTheirSecondAnswerButForgetPressesWhenLeft) {
  Visit("22");
  Enter("44");
  Visit("2");
  Visit("22");
  // If the two 4s from before leaving had been kept, this one would complete 444 and lock the
  // game.
  Enter("4");
  EXPECT_FALSE(IsLocked());
  Enter("44");
  Play("expect done keypad");
}

TEST_F(Keypads, SinkAKeyAndIgnorePressesMeanwhile) {
  const auto keypad = Visit<Order>("22");
  Enter("3", 0.05f);
  EXPECT_LT(keypad->buttonImageArray[3]->scale.x, 0.95f);
  // Key 3 is still moving 0.05 s after its press, so this 2 is dropped and not queued.
  Enter("2");
  EXPECT_EQ(keypad->input, "3");
  EXPECT_EQ(keypad->buttonImageArray[3]->scale.x, 1);
}

TEST_F(Keypads, HoldEachLightOnceAndStartOverAfterAWrongTry) {
  const auto keypad = Visit<Order>("25");
  const auto lights = Object("25/Images")->Children();
  // The second 1 finds its light already on and adds nothing, which leaves 10 and not 101.
  Enter("101");
  EXPECT_EQ(keypad->input, "10");
  EXPECT_THAT(Showing(lights), ElementsAre("keyLight", "keyLight", ""));

  Enter("2", 1);
  EXPECT_THAT(sounds.Heard(), Contains("buzzer"));
  EXPECT_EQ(keypad->input, "");
  EXPECT_THAT(Showing(lights), Each(""));

  // Leaves 0.05 s into the press, while the light is still coming on.
  Enter("1", 0.05f);
  Visit("2");
  Wait(1);
  Visit("25");
  EXPECT_THAT(Showing(lights), Each("")) << "leaving puts out even a light that is coming on";
  Enter("201");
  Play("expect done lights");
}

/// While a wrong try is shown, a press would only be cleared with it: the game looks busy
/// instead, and the next try begins once the shake is over.
TEST_F(Keypads, LookBusyWhileAWrongTryIsShown) {
  const auto keypad = Visit<Order>("25");
  Enter("102");
  ASSERT_TRUE(IsBusy()) << "the wrong try shakes";
  Tap(*keypad->Buttons()[2]);
  Step();
  // The input is neither cleared yet nor longer: the shake still holds the wrong try, and the tap
  // was dropped.
  EXPECT_EQ(keypad->input, "102") << "a press during the shake";
  EXPECT_TRUE(IsShown("Busy/Sign"));
  WaitUntilIdle();
  EXPECT_EQ(keypad->input, "");
  Enter("201");
  Play("expect done lights");
}

TEST_F(Keypads, ALeverNeedsItsItemAndTiltsToEitherSide) {
  Visit("11");
  Enter("011222");
  Tap("ItemDialog/CloseButton");
  const auto lever = Visit<Order>("26");
  // The key is owned but not selected, so the press does not count.
  Enter("0");
  EXPECT_EQ(lever->input, "");

  Select("key");
  // Caught near the far end of the tilt, hence the wide tolerance; the wait after it lets the
  // lever come back before the next press.
  for (const auto& [button, tilt] : {std::pair{"0", 20}, {"1", -20}}) {
    Enter(button, 0.14f);
    EXPECT_NEAR(Rotate::NormalizeAngle(Object("stick")->rotation), tilt, 5);
    Wait(0.3f);
  }
  Play("tap 495,590");  // on the right-hand region
  EXPECT_EQ(lever->input, "011") << "a picture merely named like a key is not one";
  Wait(0.3f);
  // Completes 0110, and the key is used up with it.
  Enter("0");
  Play("expect done lever");
  EXPECT_THAT(Items(), IsEmpty());
}

TEST_F(Keypads, BlinkTheirGuideOnEveryVisitUntilSolved) {
  const auto glint = The<Image>("glint");
  for (int visit = 0; visit < 2; ++visit) {
    Visit("26");
    Wait(1.65f);
    EXPECT_NEAR(glint->color.a, 0.8f, 0.02f);
    // The blinking ends by itself, and the second round of the loop shows that a new visit starts
    // it again.
    Wait(10);
    EXPECT_EQ(glint->color.a, 0);
    Visit("2");
  }
  Skip("26");
  Visit("26");
  // About the moment at which the glint would be bright if the puzzle were unsolved.
  Wait(1.7f);
  EXPECT_FALSE(IsShown("glint"));
}

class SlowPress final : public InputAnimation {
  // Leaves a half-second sequence in seq, paused, instead of calling Complete() itself.
  void Play(int /*button*/) override { seq = NewSequence().Wait(0.5f).Pause(); }
};

TEST_F(Keypads, AreCheckedAsSoonAsAPressAnimationEnds) {
  addClasses = [](Registry& registry) { registry.Add<SlowPress>("SlowPress"); };
  OpenStage("Workshop");
  const auto keypad = Visit<Order>("22");
  keypad->inputAnim = keypad->Object().Add<SlowPress>();

  // The 3 comes 0.3 s into the half-second press of 2 and is dropped; the later presses are 0.6 s
  // apart and count, which makes 2051.
  Enter("23", 0.3f);
  Enter("05", 0.6f);
  Enter("1", 0);
  EXPECT_NEAR(SecondsUntil(IsLocked), 0.5f, kSlack);
  EXPECT_EQ(keypad->input, "2051");
}

TEST_F(Patterns, JoinEachCircleOnceAndClearAWrongTry) {
  const auto board = Visit<Pattern>("23");
  const auto dot = [&](int number) { return board->Buttons()[number]->WorldPosition(); };
  PressAt(dot(0));
  // Going back to circle 1 adds nothing, so there are two joining lines, 0-1 and 1-4, and a loose
  // one from 4 to the pointer.
  for (const int number : {1, 4, 1}) MoveTo(dot(number));
  MoveTo({dot(4).x + 1000, dot(4).y});
  ASSERT_EQ(board->lines.size(), 3u);

  // These refer to objects of lines that the release clears, so they must be read before it.
  const SceneObject &first = board->lines[0]->Object(), &loose = board->lines[2]->Object();
  EXPECT_NEAR(first.size.y, 180, 0.1f);
  EXPECT_NEAR(first.rotation, -90, 0.1f);
  EXPECT_GT(first.SiblingIndex(), Object("23/backdrop")->SiblingIndex());
  EXPECT_LT(loose.SiblingIndex(), Object("dot0")->SiblingIndex());
  EXPECT_NEAR(loose.size.y, 375, 0.1f) << "the loose end stops at the board's edge";

  Release();
  EXPECT_EQ(board->input, "014");
  EXPECT_THAT(board->lines, IsEmpty());
  EXPECT_THAT(sounds.Heard(), Contains("pattern_incorrect"));
}

TEST_F(Patterns, KeepTheRightLinesAndTakeNoMore) {
  const auto board = Visit<Pattern>("23");
  // Four circles make three lines; the loose one must be gone once the drag has ended.
  Drag({"dot0", "dot4", "dot8", "dot5"});
  Play("expect done pattern; expect not tappable dot0; expect hidden 23/Guide");
  EXPECT_EQ(board->lines.size(), 3u);
}

TEST_F(Patterns, ShowTheGestureAgainOnEveryVisit) {
  const auto hand = PuzzleIn<Pattern>("23")->hand;
  // Read before the first visit, as the gesture moves the hand from here to the mirrored x.
  const float start = hand->Position().x;
  for (int visit = 0; visit < 2; ++visit) {
    Visit("23");
    Wait(0.5f);
    EXPECT_EQ(hand->Position().x, start);
    EXPECT_EQ(Showing(hand), "pointingHand");
    Wait(5);
    EXPECT_EQ(hand->Position().x, -start);
    EXPECT_EQ(Showing(hand), "");
    Visit("2");
  }
}

/// A tap joins nothing, so the hand shows at once that the circles are joined by a drag from the
/// tapped one: to the circle facing it, or from the one in the middle to the first.
TEST_F(Patterns, AnswerATapOnACircleWithTheHandDraggingFromIt) {
  const auto board = Visit<Pattern>("23");
  const auto hand = board->hand;
  // Lets the visit's own gesture run out, so that the hand seen below can come from the tap alone.
  Wait(5);
  ASSERT_EQ(Showing(hand), "") << "the gesture of the visit is over";
  for (const int number : {2, 4}) {
    SCOPED_TRACE(number);
    const Vec2 circle = board->Buttons()[number]->Position();
    Tap(*board->Buttons()[number]);
    Step();
    EXPECT_EQ(hand->Position(), circle);
    EXPECT_EQ(Showing(hand), "pointingHand");
    Wait(2);
    // The facing circle is 8 - number, so 2 leads to 6; 4 would lead to itself and goes to 0
    // instead.
    const Vec2 end = board->Buttons()[number == 4 ? 0 : 6]->Position();
    EXPECT_NEAR(hand->Position().x, end.x, 0.1f);
    EXPECT_NEAR(hand->Position().y, end.y, 0.1f);
    EXPECT_EQ(Showing(hand), "");
    EXPECT_THAT(board->lines, IsEmpty());
  }
}

class Clouds : public Workshop {
 protected:
  List<std::string> Choices() {
    return {Showing(Object("leftCloud/Choice")), Showing(Object("rightCloud/Choice"))};
  }
  // Compares exactly: clouds that are still growing do not count as open.
  bool AreOpen() { return Object("rightCloud")->scale.x == 1; }
  float WaitForOpening() {
    return SecondsUntil([&] { return AreOpen(); });
  }
  void Pick(std::string_view clouds) {
    for (const char cloud : clouds) {
      WaitForOpening();
      // By the end of this pause the clouds have closed, so the next wait sees the new step open
      // and not the old one still showing.
      Enter({&cloud, 1}, 1.5f);
    }
  }
};

TEST_F(Clouds, OpenOnlyWhenDueAndOfferEachStepInTurn) {
  Visit("24");
  Wait(3);
  EXPECT_FALSE(AreOpen());

  // Step 11 is what the clouds were waiting for. The view is left and entered again before they
  // are timed.
  Skip("11");
  Visit("2");
  Visit("24");
  EXPECT_NEAR(WaitForOpening(), 0.4f + 0.7f, kSlack);
  EXPECT_THAT(Choices(), ElementsAre("gemCircle", "gemTriangle"));
  EXPECT_EQ(sounds.TimesOf("cloud").size(), 1u);

  Enter("1", 0.3f);
  // Comes 0.3 s into the first pick and is dropped. With the pauses of 0.3 + 1.2 s and the 1.3 s
  // below, the next step opens 2.8 s after a pick.
  Enter("0", 1.2f);
  EXPECT_NEAR(WaitForOpening(), 0.3f + 0.3f + 0.7f, 2 * kSlack);
  EXPECT_EQ(Puzzle()->input, "1") << "a pick during a pick is ignored";
  EXPECT_THAT(Choices(), ElementsAre("gemSquare", "gemStar"));

  Pick("01");
  Play("expect done clouds");
  Visit("2");
  Visit("24");
  Wait(3);
  EXPECT_FALSE(AreOpen());
}

TEST_F(Clouds, StartOverAfterAWrongSequenceAndAfterLeaving) {
  Skip("11");
  Visit("24");
  Pick("110");
  WaitForOpening();
  EXPECT_THAT(sounds.Heard(), Contains("pattern_incorrect"));
  EXPECT_THAT(Choices(), ElementsAre("gemCircle", "gemTriangle"));

  Pick("1");
  // Leaves after the pick has been taken but before the next opening, which would fall within the
  // 2 s waited below.
  Wait(0.4f);
  Visit("2");
  sounds.Clear();
  Wait(2);
  EXPECT_THAT(sounds.TimesOf("cloud"), IsEmpty()) << "they opened behind the player's back";
  Visit("24");
  Pick("101");
  Play("expect done clouds");
}

}  // namespace
}  // namespace game
