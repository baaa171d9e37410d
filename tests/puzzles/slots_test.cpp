/*
 * Tests puzzles made of slots that step through states when pressed: dials, turning pictures,
 * letters and switches. A press changes one slot, and the puzzle's input string holds the state of
 * every slot in order, so tests read that string along with the slot's looks. Checking waits until
 * presses have stopped for a moment, and a moving slot drops presses. The remaining tests cover
 * solved states after a restart, mirrors in other views, custom animations and the grouping of
 * sprites by name.
 */
#include "actions/input_animation.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "puzzles/label.h"
#include "puzzles/rotate.h"
#include "puzzles/rotate_input.h"
#include "puzzles/switch.h"
#include "puzzles/workshop.h"

namespace game {
namespace {

using testing::ElementsAre;
using Slots = Workshop;

TEST_F(Slots, AreSolvedByTapsAndThenTakeNoMoreEvenAfterARestart) {
  const struct {
    // The order matters: view 12 needs step 11, and the steps solved in earlier rounds stay done.
    const char *view, *presses, *step;
  } cases[] = {{"11", "011222", "dials"},   {"12", "0111", "turns"},
               {"13", "001112", "growth"},  {"14", "00012222", "colors"},
               {"15", "0011112", "marks"},  {"16", "022", "lamps"},
               {"18", "000222", "letters"}, {"19", "0011112", "gauges"},
               {"21", "011122", "sliders"}, {"27", "001", "flags"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    Visit(c.view);
    // Kept as a path and not as a reference, so that the button can be looked up again after the
    // restart.
    const std::string button = Puzzle()->Buttons()[0]->Path();
    EXPECT_TRUE(CanTap(button));
    Enter(c.presses);
    Play(fmt::format("expect done {}", c.step));
    if (IsShown("ItemDialog/Panel")) Tap("ItemDialog/CloseButton");

    Visit(c.view);
    EXPECT_FALSE(CanTap(button));
    Restart();
    WaitUntilIdle();
    Visit(c.view);
    EXPECT_FALSE(CanTap(button));
  }
}

TEST_F(Slots, ShowEachStateAndWrapAfterTheLast) {
  using Look = float (*)(const SceneObject&);
  const Look turn = [](const SceneObject& slot) { return WrapDegrees(-slot.rotation); };
  const Look alpha = [](const SceneObject& slot) { return slot.Need<Image>()->color.a; };
  const Look size = [](const SceneObject& slot) { return slot.scale.x; };
  const Look height = [](const SceneObject& slot) { return slot.Position().y; };
  // A list has one entry per state and ends in the look of state 0, so its length is also the
  // number of states. View 12 can be run twice because the first run brings it back to the start.
  // Its five states are one that is invisible and four turns.
  const struct {
    const char* view;
    Look look;
    List<float> afterEachPress;
  } cases[] = {{"11", turn, {90, 180, 270, 0}},     {"12", turn, {0, 90, 180, 270, 0}},
               {"12", alpha, {1, 1, 1, 1, 0}},      {"13", size, {1 / 3.f, 2 / 3.f, 1, 0}},
               {"14", alpha, {1, 1, 1, 1, 0}},      {"15", alpha, {1, 1, 1, 1, 0}},
               {"16", alpha, {1, 1, 1, 1, 0}},      {"19", height, {-240, -160, -80, 0, -320}},
               {"21", height, {-50, 50, 150, -150}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    const auto puzzle = Visit<SlotInput>(c.view);
    for (int press = 0; press < c.afterEachPress.Count(); ++press) {
      Enter("1");
      EXPECT_NEAR(c.look(*puzzle->slots[1]), c.afterEachPress[press], 0.01f);
      // With four states, the fourth press gives 4 % 4 = 0.
      EXPECT_EQ(puzzle->input, fmt::format("0{}0", (press + 1) % c.afterEachPress.Count()));
    }
  }
}

TEST_F(Slots, AreCheckedOnceAfterABurstOfPresses) {
  Visit("14");
  // The presses are 0.08 s apart, less than the 0.15 s of quiet that a check needs, so 100 and 200
  // are never checked and 300 is logged once.
  Enter("00", 0.08f);
  Enter("0", 0);
  EXPECT_NEAR(SecondsUntil([&] { return TimesLogged("入力:") > 0; }), 0.15f, kSlack);
  Wait(1);
  EXPECT_EQ(TimesLogged("入力:"), 1);
  EXPECT_EQ(TimesLogged("入力:300"), 1);
}

TEST_F(Slots, IgnoreAPressWhileTheyMoveButWaitLongerForIt) {
  for (const char* view : {"11", "21"}) {
    Visit(view);
    Enter("0", 0.05f);
    Enter("1", 0);
    // Counted from the second press: it changes nothing, but the wait for quiet starts over.
    const float wait = std::string_view(view) == "11" ? 0.35f : 0.3f;
    EXPECT_NEAR(SecondsUntil([] { return !Puzzle()->inputting; }), wait, kSlack);
    EXPECT_EQ(Puzzle()->input, "100");
  }
}

TEST_F(Slots, DialsCountTheirStatesByAngleAndSymmetry) {
  const auto dials = Visit<Rotate>("11");
  dials->symmetry = true;
  // With symmetry a half turn looks like none, so quarter turns leave two states and two presses
  // lead back to 0.
  Enter("00");
  EXPECT_EQ(dials->input, "000");

  dials->symmetry = false;
  // 360 / 30 gives twelve states, so the eleventh needs a digit beyond 9 and is written as B.
  dials->angle = 30;
  Enter("11111111111");
  EXPECT_EQ(dials->input, "0B0");
}

TEST_F(Slots, DialsStartFromThePoseTheyWereDrawnIn) {
  const auto dials = PuzzleIn<Rotate>("11");
  dials->angle = 30;
  // The turn is measured the shorter way round and without its sign: 330 is 30 from upright and
  // gives 1, -150 gives 150 / 30 = 5, and 90 gives 3.
  dials->slots[0]->rotation = 330;
  dials->slots[1]->rotation = -150;
  dials->slots[2]->rotation = 90;
  dials->Ready();
  EXPECT_THAT(dials->nows, ElementsAre(1, 5, 3));
}

TEST_F(Slots, TurningPicturesFollowATableOfAngles) {
  const auto arrows = Visit<RotateInput>("12");
  arrows->angles = {20, 45};
  // Two angles make three states: the table's entries, applied as negative rotations, and then
  // upright again.
  for (const float rotation : {-20.f, -45.f, 0.f}) {
    Enter("2");
    EXPECT_EQ(arrows->slots[2]->rotation, rotation);
  }
  EXPECT_EQ(arrows->input, "000");
}

TEST_F(Slots, LettersTurnOnFromTheirStartingText) {
  const auto wheels = Visit<Label>("18");
  Enter("0");
  // The input holds the letters themselves, not state numbers. In UTF-8 the star takes several
  // bytes, so the string's length is not the number of slots.
  EXPECT_EQ(wheels->input, "★AA");
  Enter("01");
  EXPECT_EQ(wheels->input, "ACA");
  EXPECT_EQ(wheels->slots[1]->Need<Text>()->text, "C");
}

TEST_F(Slots, SolvedDialsAndSwitchesComeBackSolvedAndSoDoTheirMirrors) {
  // Skipped, not played, so the poses below come from the stored answers: dial 2 stands at three
  // quarter turns, -270.
  for (const char* view : {"11", "16", "27"}) Skip(view);
  Restart();

  const auto lamps = ElementsAre("gemCircle", "", "gemTriangle");
  EXPECT_THAT(Showing(PuzzleIn<Switch>("16")->slots), lamps);
  EXPECT_THAT(Showing(Object("mirrorOf16")->Children()), lamps);
  EXPECT_THAT(Showing(PuzzleIn<Switch>("27")->slots), ElementsAre("leftHigh", "rightHalf"));
  EXPECT_EQ(PuzzleIn<Rotate>("11")->slots[2]->rotation, -270);
  EXPECT_EQ(Object("dial2")->rotation, -270);
}

TEST_F(Slots, MirrorsFollowPlay) {
  Visit("11");
  Enter("11");
  Visit("16");
  Enter("112");
  Visit("3");
  // Neither puzzle is solved here; the mirrors must follow unfinished input too.
  EXPECT_EQ(Object("dial1")->rotation, -180);
  EXPECT_THAT(Showing(Object("mirrorOf16")->Children()),
              ElementsAre("", "gemTriangle", "gemCircle"));
}

class SlowFlip final : public InputAnimation {
  void Play(int /*slot*/, int /*state*/) override {
    CallAfter(0.5f, [this] { Complete(); });
  }
};

TEST_F(Slots, AnAnimatedSwitchWaitsForItsAnimationAndSkipsItsLastPicture) {
  addClasses = [](Registry& registry) { registry.Add<SlowFlip>("SlowFlip"); };
  OpenStage("Workshop");
  const auto lamps = Visit<Switch>("16");
  lamps->inputAnim = lamps->Object().Add<SlowFlip>();

  // The press on slot 1 comes 0.1 s into the half-second flip and is dropped.
  Enter("01", 0.1f);
  EXPECT_EQ(Showing(lamps->slots[0]), "");
  WaitUntil([&] { return lamps->input == "100"; }, "the flip");
  Step();
  EXPECT_EQ(TimesLogged("入力:100"), 1);
  EXPECT_EQ(Showing(lamps->slots[0]), "gemCircle");

  // From state 1, three more presses reach 4, which is 0 again with four states. Without an
  // animation this switch has five and would stand at 400. The pause of 0.6 s outlasts the flip,
  // so no press is dropped.
  Enter("000", 0.6f);
  EXPECT_EQ(lamps->input, "000");
}

TEST(SpriteSets, GroupByTheThirdFieldInOrderOfFirstMention) {
  SpriteSets lamps;
  // The third field between underscores decides, and an empty field counts: the names give 2, 0
  // and 2. Group 2 comes first because it is mentioned first, not by its value.
  for (const char* name : {"lamp_a_2_on", "lamp__0", "lamp_a_2_off"}) {
    lamps.inputSprites.push_back(std::make_shared<Sprite>(Sprite{.name = name}));
  }
  const auto& sprites = lamps.inputSprites;
  lamps.GroupSprites();
  ASSERT_EQ(lamps.spriteArray.size(), 2u);
  EXPECT_THAT(lamps.spriteArray[0].sprites, ElementsAre(sprites[0], sprites[2]));
  EXPECT_THAT(lamps.spriteArray[1].sprites, ElementsAre(sprites[1]));
}

}  // namespace
}  // namespace game
