/*
 * Solves the test stage's puzzles and checks that what follows is shown in full before the step
 * counts as done. Solve() returns at the correct sound and clears the record, so times run from
 * that sound and the sounds a row lists leave it out. One table drives the common checks, and two
 * further tests look inside a door's animation and at a step that ends the stage.
 */
#include "actions/theatre.h"
#include "core/door.h"

namespace {

using namespace game;

struct Solution {
  const char* name;
  const char* view;
  /// Of the animation alone.
  double seconds;
  const char* sounds;
  const char* endsIn;
  std::vector<std::string> shown = {};
  std::vector<std::string> hidden = {};

  // Lets a failed test print the row's name instead of its raw bytes.
  friend void PrintTo(const Solution& solution, std::ostream* out) { *out << solution.name; }
};

class Solutions : public Theatre {
 protected:
  /// From the correct sound to the end of its mark, and from an animation's end to the unlock.
  static constexpr double kMark = 1.2, kUnlockDelay = 0.3;

  /// Returns as the correct sound starts.
  void Solve(const std::string& view) {
    GoTo(view);
    Press(view, "0");
    WaitUntil([&] { return !sounds.TimesOf("correct").empty(); }, "the correct sound");
    sounds.Clear();
  }

  int OrderOf(const std::string& view) const { return The<Canvas>(view)->order; }
};

class EachSolution : public Solutions, public testing::WithParamInterface<Solution> {};

TEST_P(EachSolution, IsShownBeforeItTakesEffect) {
  const Solution& solution = GetParam();
  Begin();
  // Both are read before solving, since an animation may raise the view for a while and has to put
  // it back where it was.
  const int order = OrderOf(solution.endsIn), place = Object(solution.endsIn)->SiblingIndex();

  Solve(solution.view);
  const double start = Now();
  // For OpenADoor this is 1.2 + 0.2 + 0.3 = 1.7 seconds.
  EXPECT_NEAR(WaitForTheEnd() - start, kMark + solution.seconds + kUnlockDelay, kSlack);
  EXPECT_TRUE(IsDone("act"));
  EXPECT_EQ(Heard(), solution.sounds);

  EXPECT_EQ(View(), solution.endsIn);
  EXPECT_TRUE(IsShown(solution.endsIn + std::string("/backdrop")));
  EXPECT_EQ(OrderOf(solution.endsIn), order);
  EXPECT_EQ(Object(solution.endsIn)->SiblingIndex(), place);
  // The pictures are looked up in the puzzle's own view, even when the player ends in another.
  const std::string view = solution.view + std::string("/");
  for (const auto& element : solution.shown) EXPECT_EQ(Alpha(view + element), 1) << element;
  for (const auto& element : solution.hidden) EXPECT_EQ(Alpha(view + element), 0) << element;
}

const Solution kSolutions[] = {
    {"WarpAndOpenADoor", "19", 1.9, "door", "1"},
    {"BackToAFadingDoor", "32", 1.2, "door", "3"},
    {"BackToASwappingDoor", "33", 1.2, "creak", "3"},
    {"OpenADoor", "34", 0.2, "door", "34"},
    {"BackToChangedPictures", "35", 1.4, "lid", "3", {"first"}, {"lid"}},
    {"WarpToChangedPicturesWithoutEnding", "36", 1.4, "lid", "31", {"first"}, {"lid"}},
    {"ChangePictures", "37", 0.4, "lid", "37", {"first"}, {"lid"}},
    {"Warp", "38", 0.2, "", "31"},
    {"Back", "39", 0.2, "", "3"},
    {"DropAndGive", "42", 2.1, "fall clink getItem", "42", {}, {"first"}},
    {"DropFromBehindACoverAndStay", "43", 1.6, "fall clink", "43", {"second"}, {"first"}},
    {"Flipbook", "44", 0.9, "pop", "44", {"first"}},
};
// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EachSolution, testing::ValuesIn(kSolutions),
                         [](const auto& row) { return row.param.name; });

TEST_F(Solutions, ADoorsViewComesUpOverThePuzzleBeforeTheDoorOpens) {
  Begin();
  Solve("19");
  // This is 0.35 seconds into the animation, when the door's view is about half faded in above the
  // puzzle.
  Wait(kMark + 0.35f);
  EXPECT_GT(OrderOf("1"), OrderOf("19"));
  EXPECT_NEAR(The<CanvasGroup>("1")->alpha, 0.5, 0.1);

  Wait(1);
  EXPECT_FALSE(Object("19")->IsShown());
  EXPECT_EQ(The<Door>("cupboard")->doorCanvas->alpha, 0);
  WaitForTheEnd();
  EXPECT_TRUE(The<Door>("cupboard")->open);
}

TEST_F(Solutions, ChangedPicturesCanEndTheStage) {
  Begin();
  Solve("41");
  const double start = Now();
  // No unlock delay is added when the stage ends: 1.2 + 0.4 = 1.6 seconds.
  EXPECT_NEAR(WaitForTheEnd() - start, kMark + 0.4, kSlack);
  Wait(1.4f);
  // The step is still not marked done 1.4 seconds later, though the clear scene is on its way.
  EXPECT_FALSE(IsDone("act"));
  WaitForScene("Theatre_ClearScene");
}

}  // namespace
