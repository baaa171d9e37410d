/*
 * Plays item uses in a test scene and checks what a player would notice: how long the input is
 * taken, which sounds are heard in what order, what stays visible and which view is left. ItemUses
 * uses the tool on a spot in a view, mostly through a table of cases, with separate tests for
 * doors, endings and a missing tool. InTheItemDialog covers items that are opened, combined or
 * unwrapped in the dialog. Begin comes first in each run, since it sets which items the player
 * holds.
 */
#include "actions/theatre.h"
#include "ads/banners.h"
#include "core/door.h"

namespace {

using namespace game;
using testing::ElementsAre;

struct Use {
  const char* name;
  const char* view;
  /// From the tap until the input is free again.
  double seconds;
  const char* sounds;
  std::vector<std::string> shown;
  std::vector<std::string> hidden = {};
  // Rows name this only when the use leads elsewhere, as Scope does from 13 to 131. It must stay
  // declared below view, because members are initialised in order.
  const char* endsIn = view;

  // googletest finds this by argument lookup and prints the row's name when a case fails.
  friend void PrintTo(const Use& row, std::ostream* out) { *out << row.name; }
};

class ItemUses : public Theatre {
 protected:
  /// Returns how long the action took.
  double UseToolIn(const std::string& view) {
    Select("tool");
    GoTo(view);
    Tap(view + "/spot");
    // Taken after the tap, so selecting the tool and moving to the view don't count.
    const double start = Now();
    return WaitForTheEnd() - start;
  }
};

class EachItemUse : public ItemUses, public testing::WithParamInterface<Use> {};

TEST_P(EachItemUse, ShowsItsStoryAndOnlyThenDoesItsStep) {
  const Use& use = GetParam();
  Begin({"tool"});

  EXPECT_NEAR(UseToolIn(use.view), use.seconds, kSlack);
  EXPECT_TRUE(IsDone("act"));
  EXPECT_EQ(Heard(), use.sounds);
  EXPECT_EQ(View(), use.endsIn);
  // The alphas are read a second after the input is free, so they show the state that lasts.
  Wait(1);
  // This is the view the tool was used in, even if another is showing now. View 16, for one, has
  // faded to 0 by 4.9 seconds and must be back at 1 here.
  EXPECT_EQ(The<CanvasGroup>(use.view)->alpha, 1);
  // The inner parentheses build a std::string first; view is a plain pointer and can't be added to
  // "/".
  for (const auto& element : use.shown) EXPECT_EQ(Alpha(use.view + ("/" + element)), 1) << element;
  for (const auto& element : use.hidden) EXPECT_EQ(Alpha(use.view + ("/" + element)), 0) << element;
}

// Sounds are one string in the order heard, parted by spaces. An empty {} keeps the place of a
// list when a later column is needed, as in Coin, which shows nothing and hides "first".
const Use kUses[] = {
    {"Coin", "11", 3.3, "useItem clink correct", {}, {"first"}},
    {"Cutter", "12", 4.5, "useItem tear paper correct", {"second", "third"}, {"first"}},
    {"Scope", "13", 3, "useItem correct", {"lid"}, {}, "131"},
    {"Screwdriver", "14", 9.7, "useItem screw screw correct", {}, {"first", "lid"}},
    {"Cloth", "15", 4.8, "useItem wipe correct", {}, {"first", "lid"}},
    {"KeyAtAFadingDoor",
     "16",
     5.1,
     "useItem clink keyTurn door correct",
     {"first", "second"},
     {},
     "1"},
    {"KeyAtASwappingDoor",
     "17",
     5.6,
     "useItem clink keyTurn creak correct",
     {"first", "second"},
     {},
     "1"},
    {"KeyInPlace", "18", 4, "useItem clink keyTurn lid correct", {"first", "second"}, {"lid"}},
    {"SetItem", "21", 1, "useItem setItem correct", {"first"}},
    {"SetItemWithASequel", "22", 1.5, "useItem thud pop correct", {"first", "second"}},
    {"SetItemAndShowAView", "24", 2.7, "useItem setItem correct", {"first"}, {}, "241"},
    {"SetItemAndOpenADoor", "25", 3.7, "useItem setItem door correct", {"first", "second"}},
    {"SetItemAndChangeAPicture",
     "26",
     4.5,
     "useItem thud pop correct",
     {"first", "second", "third"}},
    {"Flipbook", "27", 3.4, "useItem pop thud correct", {"second"}, {"first", "lid"}},
};
// Each case is named after its row, so row names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, EachItemUse, testing::ValuesIn(kUses),
                         [](const auto& row) { return row.param.name; });

TEST_F(ItemUses, ToolsEndOnTheLastPointOfTheirPaths) {
  Begin({"tool"});
  UseToolIn("14");
  // The table can't catch a wrong end point, as it only expects this picture to be at alpha 0 by
  // then.
  EXPECT_EQ(Object("14/first")->Position(), (Vec2{100, -100}));
}

TEST_F(ItemUses, AKeyShowsItsDoorOpeningBeforeTheRegionOpensIt) {
  Begin({"tool"});
  Select("tool");
  GoTo("16");
  Tap("16/spot");
  // Just short of the 5.1 seconds the table gives this view: the door already shows, but its state
  // hasn't changed yet.
  Wait(4.9f);

  EXPECT_EQ(The<CanvasGroup>("16")->alpha, 0);
  EXPECT_EQ(The<Door>("cupboard")->doorCanvas->alpha, 1);
  EXPECT_FALSE(The<Door>("cupboard")->open);
  WaitForTheEnd();
  EXPECT_TRUE(The<Door>("cupboard")->open);
}

TEST_F(ItemUses, AnEndingTakesTheBannersDownAndNeverDoesItsStep) {
  Begin({"tool"});
  EXPECT_NEAR(UseToolIn("23"), 1, kSlack);
  // The banners need only be gone one step after the action ends, not at that very moment.
  Step();
  EXPECT_FALSE(BannerTop::instance);
  EXPECT_FALSE(BannerBottom::instance);
  EXPECT_TRUE(Obstruct::instance->IsUp());

  Wait(1.4f);
  // Checked well after the action's end, so that a step done late would be noticed too.
  EXPECT_FALSE(IsDone("act"));
  WaitForScene("Theatre_ClearScene");
}

// View 28 sets seatOdairi and view 29 seatOhina; whichever is used second ends the stage.
TEST_F(ItemUses, OhinaEndsTheStageAfterOdairiAndSetsNoFlag) {
  Begin({"tool"});
  EXPECT_NEAR(UseToolIn("28"), 1, kSlack);
  EXPECT_TRUE(IsDone("seatOdairi"));
  EXPECT_NEAR(UseToolIn("29"), 1, kSlack);
  Wait(1.4f);
  EXPECT_FALSE(IsDone("seatOhina"));
  WaitForScene("Theatre_ClearScene");
}

// The two orders are not mirror images: the second flag is set here, but stays unset when Ohina
// comes last.
TEST_F(ItemUses, OdairiEndsTheStageAfterOhinaAndSetsHisFlag) {
  Begin({"tool"});
  UseToolIn("29");
  EXPECT_TRUE(IsDone("seatOhina"));
  UseToolIn("28");
  Wait(1.4f);
  EXPECT_TRUE(IsDone("seatOdairi"));
  WaitForScene("Theatre_ClearScene");
}

TEST_F(ItemUses, TheWrongItemShowsTheRightOneInACloud) {
  Begin();
  GoTo("11");
  Tap("11/spot");
  const double start = Now();
  // Looks while the cloud is still up. The wait counts towards the 1.7 seconds below, since start
  // was taken before it.
  Wait(1);
  EXPECT_TRUE(IsShown("11/cloud-tool-spot"));
  EXPECT_EQ(The<Image>("11/cloud-tool-spot/Item")->sprite->name, "tool");

  EXPECT_NEAR(WaitForTheEnd() - start, 1.7, kSlack);
  EXPECT_EQ(Heard(), "cloud");
  EXPECT_FALSE(IsDone("act"));
}

class InTheItemDialog : public Theatre {
 protected:
  /// Opens the item and uses the tool on that region of it, which is to end on that picture.
  /// Returns how long the action took.
  double UseToolOn(const std::string& item, const std::string& region, const std::string& last) {
    Begin({"tool"});
    Tap(item + "Touch");
    Select("tool");
    // Drops the sounds of opening the item and selecting the tool, so that Heard begins with the
    // use itself.
    sounds.Clear();
    Tap(region);
    const double start = Now();
    EXPECT_FALSE(IsShown("ItemDialog/CloseButton"));
    // The last picture has to appear during the action and be gone again by its end, so both
    // moments are checked.
    WaitUntil([&] { return IsShown(last); }, last);
    const double seconds = WaitForTheEnd() - start;
    EXPECT_FALSE(IsShown(last));
    return seconds;
  }
};

TEST_F(InTheItemDialog, AKeyOpensABox) {
  EXPECT_NEAR(UseToolOn("box", "keyhole", "boxOpen"), 5.8, kSlack);
  EXPECT_EQ(Heard(), "useItem clink keyTurn lid getItem");
  EXPECT_THAT(Items(), ElementsAre("ring"));
}

TEST_F(InTheItemDialog, TwoItemsCombineInThreePictures) {
  EXPECT_NEAR(UseToolOn("rod", "ItemDialog/rodTouch", "rodDone"), 3.6, kSlack);
  EXPECT_EQ(Heard(), "useItem setItem sparkle getItem");
  EXPECT_THAT(Items(), ElementsAre("ring"));
}

TEST_F(InTheItemDialog, AnItemUnwrapsAsItIsPickedUp) {
  Begin();
  sounds.Clear();
  Tap("letterTouch");
  const double start = Now();
  EXPECT_TRUE(IsShown("ItemDialog/envelope"));

  EXPECT_NEAR(WaitForTheEnd() - start, 1.5, kSlack);
  // Reading the sounds two seconds later also rules out a second unwrapping in that time.
  Wait(2);
  EXPECT_EQ(Heard(), "getItem paper");
  EXPECT_FALSE(IsShown("ItemDialog/envelope"));
}

TEST_F(InTheItemDialog, APuzzleOpensItsItemAndWhatItGivesUnwraps) {
  Begin();
  Tap("safeTouch");
  Tap("turnSafe");
  Press("safeLock", "0");
  WaitUntil([&] { return IsDone("act"); }, "the safe to open");
  const double unlocked = Now();
  // The step is done 2.7 seconds after the first "correct" sound, and the envelope must be showing
  // by then.
  EXPECT_NEAR(unlocked - sounds.TimesOf("correct").at(0), 1.2 + 1.2 + 0.3, kSlack);
  EXPECT_TRUE(IsShown("ItemDialog/envelope"));

  EXPECT_NEAR(WaitForTheEnd() - unlocked, 1.5, kSlack);
  EXPECT_EQ(sounds.TimesOf("paper").size(), 1u);
}

}  // namespace
