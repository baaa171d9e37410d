#include <fmt/format.h>

#include <optional>

#include "core/busy.h"
#include "core/door.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "hints/hint_image.h"
#include "puzzles/answer.h"
#include "replay/script_line.h"
#include "services/ads.h"
#include "services/services.h"
#include "support/stage_play.h"

namespace game {
namespace {

/// One who sees only the screen waits for the game to be idle, and then taps what is there.
class BlindPlay : public StagePlay {
 protected:
  /// Plays the stage's walkthrough up to the first line that starts with `line`, with sight.
  void PlayUpTo(const std::string& stage, std::string_view line) {
    const auto all = ShippedWalkthroughs();
    const auto walkthrough = std::ranges::find(all, stage, &Walkthrough::stage);
    ASSERT_NE(walkthrough, all.end());
    BeginAfresh();
    for (const auto& each : replay::SplitScript(walkthrough->script, stage)) {
      if (Quoted(each.words).starts_with(line)) return;
      Play(Quoted(each.words));
    }
    FAIL() << stage << "'s walkthrough has no line " << line;
  }

  /// The white of a fade between scenes, if one is on the screen.
  std::optional<float> FadeWhite() const {
    const auto fade = TheWorld().Find("CanvasFade");
    if (!fade || !fade->IsActive()) return {};
    return fade->Child("ImageFade")->Need<Image>()->color.a;
  }
};

TEST_F(BlindPlay, LosesNoTapOnTheWayToAnyGoldCrown) {
  for (const Walkthrough& walkthrough : ShippedWalkthroughs()) {
    SCOPED_TRACE(walkthrough.stage);
    BeginAfresh();
    blind = true;
    try {
      Play(walkthrough.script);
    } catch (const replay::Failure& failure) {
      ADD_FAILURE() << failure.what();
      continue;
    }
    EXPECT_EQ(Crown(walkthrough.stage), "Gold");
  }
}

/// A press made while the last one is still being shown waits for it, as a player who waits
/// for the game to be idle does, and is then taken.
TEST_F(BlindPlay, PressesInTurnAreAllTaken) {
  const struct {
    const char* line;
    const char* then;
  } cases[] = {
      {"press 41", "press 41 10110; expect done valve"},
      {"press 42", "press 42 01001; expect done snooze"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    blind = false;
    PlayUpTo("Pool", c.line);
    blind = true;
    try {
      Play(c.then);
    } catch (const replay::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
}

/// The valve's turns, entered before its wheel is on, are checked as soon as the wheel is fitted:
/// one who waits and then presses the pump's button runs the pump.
TEST_F(BlindPlay, AWaitHoldsForAnAnswerEnteredTooEarlyToBeChecked) {
  PlayUpTo("Pool", "use valveWheel stem");
  Play("press 41 10110");
  Play("use valveWheel stem; wait");
  EXPECT_TRUE(IsDone("valve")) << "the wait ended before the turns were checked";
  blind = true;
  Play("tap pushButton; expect done water");
}

/// What an opening door shows takes the very next tap, while the door is still swinging.
TEST_F(BlindPlay, WhatADoorOpensOnTakesTheNextTap) {
  const struct {
    const char* stage;
    const char* line;
    const char* door;
    const char* behind;
  } cases[] = {{"Chapel", "tap cabinet match", "cabinet", "match"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    PlayUpTo(c.stage, c.line);
    WaitUntilIdle();
    Tap(c.door);
    EXPECT_TRUE(CanTap(c.behind));
    Tap(c.behind);
    Play(fmt::format("expect item {}", c.behind));
  }
}

/// A dialog that comes with a new scene takes taps as soon as the scene shows through the white.
TEST_F(BlindPlay, DialogsTakeTapsOnceTheyShowThroughTheFade) {
  BeginAfresh();
  options.soloStage = "Park";
  const char* dialogs[] = {"AdLayer/ConsentForm/Panel/Accept", "TapStart", "GoalButton"};
  Start();
  for (const char* dialog : dialogs) {
    SCOPED_TRACE(dialog);
    WaitUntil([&] { return IsShown(dialog) && FadeWhite().value_or(0) < 0.5f; }, dialog);
    EXPECT_TRUE(CanTap(dialog)) << "shown with the fade at " << FadeWhite().value_or(0);
    Tap(dialog);
  }
  Play("expect hidden Guide/Goal");
}

/// One who waits between taps, and taps where the screen shows a button, from the first start to
/// the game: the question about ads comes before `wait` returns, the title looks busy until it
/// takes a tap, and the goal's OK takes one while the opening fades from over it.
TEST_F(BlindPlay, TheFirstStartLosesNoTapBetweenWaits) {
  for (const std::string stage : {"Chapel", "Pool"}) {
    SCOPED_TRACE(stage);
    BeginAfresh();
    options.soloStage = stage;
    Start();
    Play("tap 515,847");
    Step();
    EXPECT_EQ(services::Get().ads->Status(), services::ConsentStatus::Obtained) << "Agree";
    TapAt({0, -300});
    Wait(0.2f);
    EXPECT_TRUE(IsShown("Busy/Sign")) << "a tap on the title before it takes one";
    Play("tap 375,462");
    WaitUntilIdle();
    EXPECT_EQ(Scene(), stage + "_GameScene") << "Tap to start";
    Play("tap 375,600");
    ASSERT_TRUE(IsBusy()) << "the opening, skipped, fades away";
    Play("tap 375,977");
    WaitUntilIdle();
    EXPECT_FALSE(IsShown("Guide/Goal")) << "the goal's OK";
  }
}

/// A tap that the game lets go shows it is busy there, for as long as it is.
TEST_F(BlindPlay, ATapLetGoShowsTheGameBusy) {
  PlayUpTo("Pool", "use token slot");
  Play("select token");
  Tap("slot");
  ASSERT_TRUE(IsBusy()) << "the token drops and the locker opens";
  TapAt(PointOver("towel"));
  EXPECT_TRUE(IsShown("Busy/Sign")) << "the towel waits for the locker";
  Play("wait; tap towel ringGrab; expect item ring");

  PlayUpTo("Pool", "press 41");
  WaitUntilIdle();
  SceneObject& turn = *Puzzle("41")->Buttons().at(1);
  Tap(turn);
  ASSERT_TRUE(IsBusy()) << "the wheel turns";
  Tap(turn);
  EXPECT_TRUE(IsShown("Busy/Sign")) << "the second turn waits for the first";
  WaitUntilIdle();
  Play("wait 1; expect hidden Busy/Sign");

  Tap(turn);
  Wait(0.1f);
  EXPECT_FALSE(IsShown("Busy/Sign")) << "a turn that is taken";
}

/// A puzzle that cannot take its answer yet does not invite one, and one entered meanwhile is
/// taken as soon as it can be.
TEST_F(BlindPlay, APuzzleWaitsVisiblyForWhatItNeeds) {
  BeginAfresh();
  OpenStage("Pool");
  Play("tap 11; wait 0.5; expect hidden 11/Guide");
  PlayUpTo("Pool", "drag dot2");
  Play("wait 0.5; expect shown 11/Guide; drag dot2 dot1 dot3 dot0; expect done slideGate");
  Play("back; tap 11; wait 0.5; expect hidden 11/Guide");

  PlayUpTo("Chapel", "use match candles");
  Play("press 41 0001111123333333; wait 1; expect not done leave");
  Play("use match candles; wait scene Chapel_ClearScene");
}

/// A tile says what its step asks for: the pump's button needs no item, only a tap.
TEST_F(BlindPlay, AHintTileSaysWhatItsStepNeeds) {
  const struct {
    const char* line;
    const char* heading;
  } cases[] = {{"tap pushButton", "Tap here"}, {"use ring", "Use the item here"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    PlayUpTo("Pool", c.line);
    WaitUntilIdle();
    ReadHints();
    EXPECT_EQ(TextOf("HintUpDialog/HintUpText"), c.heading);
  }
}

/// A tile whose hand points at what lies behind a door shows that door open, even when the
/// step does not name the door.
TEST_F(BlindPlay, AHintPointingBehindADoorShowsItOpen) {
  PlayUpTo("Chapel", "tap cabinet match");
  WaitUntilIdle();
  for (Hint& hint : The<HintImage>("/Hint/Panel/HintDialog")->hints) {
    for (HintDetail& tile : hint.hintDetail) {
      tile.doorTouch = {};
      tile.openDoor = {};
    }
  }
  bool looked = false;
  ReadHints([&](const std::string& page) {
    if (page != "zoom0") return;
    looked = true;
    const auto shown = Object("/Hint")->AllInTree<Door>();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& door) {
      const auto inside = door->doorImage->Object().Descendants();
      return door->open &&
             std::ranges::any_of(inside, [](auto& it) { return it->name == "match"; });
    })) << "the cabinet's door, with the match behind it";
  });
  EXPECT_TRUE(looked);
}

/// A flung list glides to a stop before `wait` returns, and a tap then opens the card that the
/// screen showed under it.
TEST_F(BlindPlay, AFlungListSettlesBeforeATapOnIt) {
  BeginAfresh();
  Start();
  Play("wait; tap 514,846; wait");
  Play("drag 375,1000 375,900 375,800 375,700 375,600; wait");
  std::vector<Ref<ScrollArea>> areas;
  for (const auto& root : TheWorld().Roots()) {
    for (const auto& each : root->AllInTree<ScrollArea>()) areas.push_back(each);
  }
  ASSERT_EQ(areas.size(), 1u);
  const Vec2 settled = areas.front()->content->offset;
  const Vec2 point = *replay::PixelIn("198,900");
  const auto hits = TheScreen().HitsAt(point);
  ASSERT_FALSE(hits.empty());
  const auto title = hits.front()->Parent()->Child("Title");
  ASSERT_TRUE(title);
  const std::string drawn = title->Need<Text>()->text;
  Wait(1);
  EXPECT_EQ(areas.front()->content->offset, settled) << "the list moved on after the wait";
  Play("tap 198,900; wait");
  EXPECT_EQ(TextOf("StartDialog/StageName"), drawn);
}

/// The wanted poster follows the mini-game's notice by itself, and `wait` waits for it.
TEST_F(BlindPlay, TheWantedPosterIsWaitedFor) {
  PlayUpTo("Chapel", "tap MiniGameDialog");
  Play("tap MiniGameDialog/Confirm/Panel/WatchButton; wait 6; tap 680,266; wait");
  ASSERT_TRUE(IsShown("Guide/MiniGameGuide"));
  EXPECT_TRUE(IsShown("Guide/Wanted")) << "the poster, once the game is idle";
  Play("tap 374,960; wait; expect hidden Guide/Wanted Guide/MiniGameGuide");
}

/// A close-up shows what its wall shows of it, and a puzzle's pieces show before the first tap.
TEST_F(BlindPlay, TheChapelShowsWhatIsThere) {
  const struct {
    const char* line;
    const char* then;
  } cases[] = {
      {"tap crank", "tap 31; expect shown 31/crank; tap crank; expect item crank"},
      {"use match candles", "tap 41; expect shown 41/slot0 41/slot3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    PlayUpTo("Chapel", c.line);
    Play(c.then);
  }
}

}  // namespace
}  // namespace game
