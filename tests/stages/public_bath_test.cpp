/*
 * Plays the PublicBath scripts and checks lengths and sounds, then the cases where a script
 * depends on puzzle flags, doors, fades or digits. Tap scripts that need a completion of the
 * test's own go through a helper that steps frames until that completion runs. The remaining tests
 * set up a state that the script must change or leave alone, pass time and compare.
 */
#include "actions/answer_animation.h"
#include "actions/touch_animation.h"
#include "core/door.h"
#include "core/particle_manager.h"
#include "core/room.h"
#include "puzzles/order.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class PublicBathScripts : public Rig {
 protected:
  PublicBathScripts() : Rig("PublicBath") {}

  /// Plays it as its region would, with `completion` in place of the region's own. Returns how
  /// long it took.
  double PerformTap(TouchAnimation& action, const std::function<void()>& completion) {
    bool done = false;
    action.ReadySE();
    action.Play();
    // Set after Play but before the first step, so it is in place by the time the action can
    // finish in the loop below.
    action.onComplete = [&] {
      completion();
      done = true;
    };
    double seconds = 0;
    // The limit of 10 s turns a script that never completes into a wrong duration instead of an
    // endless loop.
    for (; !done && seconds < 10; seconds += kFrame) Step();
    return seconds;
  }
};

TEST_F(PublicBathScripts, ActionsEndOnTime) {
  ExpectActions({
      {"UseBottle", 8.1, "useItem 0 1 2"},
      {"UseController", 6.05, "useItem 0"},
      {"UseFaucet", 7, "useItem 0 1 2"},
      {"UseNet", 3.8, "useItem 0 1"},
      {"UseO", 2.2, "useItem 0"},
      {"UseU", 2.2, "useItem 0"},
      {"UseTowel", 2.9, "useItem 0", Ends::LeavingBanners},
      {"AnswerBath", 4.9, "0"},
      {"AnswerBathInput", 1.9, "0"},
      {"AnswerBathLid", 2.1, "0"},
      {"AnswerTimer", 3, "0"},
  });
}

TEST_F(PublicBathScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Bath", "012", 8, "0 0 0"},
      {"Dryer", "01", 6.6, "0 0"},
      {"Drop", "01", 6.6, "0 0"},
      {"Fan", "", 0.1, "0"},
      {"Fan_1", "02", 9.3, ""},
      {"MusicNote", "", 5.1, "0"},
      {"Sweat", "10", 8.5, ""},
      {"Timer", "", 60, ""},
  });
}

// Whether the sign is whole when the letter goes up, and whether it is once the region has had its
// say, decide what the player sees and where the player ends up.
TEST_F(PublicBathScripts, ALetterOpensTheDoorOnceTheSignIsWhole) {
  const struct {
    const char* name;
    float flag;
    // Whether the flag is set before the letter is played; wholeAfter tells whether the completion
    // sets it. With both, the letter takes 5.3 s and the door is heard. With only the second, it
    // ends at 2.2 s without that sound, yet the door is open and the view is left.
    bool wholeBefore;
    bool wholeAfter;
    double seconds;
    const char* sounds;
  } cases[] = {
      {"UseO", 27, true, true, 5.3, "useItem 0 door"},
      {"UseU", 28, true, true, 5.3, "useItem 0 door"},
      {"UseO", 27, false, true, 2.2, "useItem 0"},
      {"UseU", 28, false, false, 2.2, "useItem 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.wholeBefore  ? " whole"
                                        : c.wholeAfter ? " made whole"
                                                       : ""));
    const auto letter = Mount<TouchAnimation>(c.name);
    const auto door = view->Child("door")->Need<Door>();
    // The door watched must not be the one the puzzle itself refers to, or its opening could not
    // be put down to the letter.
    ASSERT_NE(&door->Object(), puzzle->Need<Order>()->openTouch.Get());
    const auto gate = view->Need<ParticleManager>();
    if (c.wholeBefore) SetFlag(c.flag);
    // Going back from a close-up of a close-up leads to a view of the same wall.
    auto& chain = Room::instance->activeList;
    // Goes in second place, which needs a list that already has an entry.
    chain.insert(chain.begin() + 1, view->Parent()->AddChild("12"));

    bool gateWasOff = false;
    const double seconds = PerformTap(*letter, [&] {
      // Read before the flag is set, so it shows what the letter did by itself: the gate is off
      // here only if the sign was already whole.
      gateWasOff = !gate->particleManage;
      if (c.wholeAfter) SetFlag(c.flag);
    });
    EXPECT_NEAR(seconds, c.seconds, 0.035);
    EXPECT_EQ(Heard(), c.sounds);
    EXPECT_EQ(gateWasOff, c.wholeBefore);
    EXPECT_TRUE(gate->particleManage);
    EXPECT_EQ(door->open, c.wholeAfter);
    EXPECT_EQ(Room::instance->CurrentView() != view, c.wholeAfter);
  }
}

TEST_F(PublicBathScripts, TheBrushShutsADoorAsTheAnswersOwnOpens) {
  const auto brush = Mount("AnswerBrush");
  const auto other = AddGenericDoor(*view);
  // The generic object in this place has no door, so one that has is put there and opened, ready
  // to be shut.
  brush->objects[0] = other;
  other->Need<Door>()->Open();

  EXPECT_NEAR(Perform(*brush), 1.7, 0.035);
  EXPECT_EQ(Heard(), "door");
  EXPECT_FALSE(other->Need<Door>()->open);
}

TEST_F(PublicBathScripts, TheBathInputSwapsOnlyPicturesFullyShownOrHidden) {
  // The zero duration checks that the swap is also complete when there is no time to fade.
  for (const float seconds : {0.2f, 0.f}) {
    SCOPED_TRACE(seconds);
    const auto bath = Mount<AnswerAnimation>("AnswerBathInput", {{"duration", seconds}});
    // One hidden, one shown and one in between: the first two must trade places, and the third
    // must stay at 0.5.
    const float before[] = {0, 1, 0.5f};
    for (int i = 0; i < 3; ++i) bath->images[i]->color.a = before[i];

    bath->Ready();
    bath->Play();
    Pass(1.21f + seconds);
    EXPECT_EQ(Heard(), "0");
    EXPECT_EQ(bath->images[0]->color.a, 1);
    EXPECT_EQ(bath->images[1]->color.a, 0);
    EXPECT_EQ(bath->images[2]->color.a, 0.5f);
  }
}

// The steam that came with the water thins out and gathers again; the last burst starts as it is.
TEST_F(PublicBathScripts, TheBathsSteamGathersAgainAsTheLastBurstStarts) {
  const auto bath = Mount<AnswerAnimation>("AnswerBath");
  const auto steam = bath->particles[3], last = bath->particles[6];
  // A value that a fade in or out would disturb, so finding it unchanged shows that the last burst
  // is left as it is.
  last->color.a = 0.5f;

  bath->Ready();
  bath->Play();
  // Just after the last burst starts at 4.4 s, when the older steam is at its thinnest; a second
  // later it is back at full alpha.
  Pass(4.4f + 0.05f);
  EXPECT_LT(steam->color.a, 0.1f);
  EXPECT_TRUE(last->IsPlaying());
  EXPECT_EQ(last->color.a, 0.5f);
  Pass(1);
  EXPECT_EQ(steam->color.a, 1);
  EXPECT_EQ(last->color.a, 0.5f);
}

TEST_F(PublicBathScripts, TheFansHumStartsOnceAndGoesOn) {
  const auto fan = Mount<Animation>("Fan");
  const auto hum = fan->ses[0];
  // A generic clip lasts half a second, so a hum still playing after 2 s must be looping, and the
  // single 0 heard shows that it was not started again.
  Pass(fan->startDelay + 2);
  EXPECT_EQ(Heard(), "0");
  EXPECT_TRUE(hum->IsPlaying());
  EXPECT_TRUE(hum->loops);
  EXPECT_EQ(hum->volume, 1);
}

TEST_F(PublicBathScripts, EveryNoteSetsOutFromWhereTheFirstStarted) {
  const auto notes = Mount<Animation>("MusicNote");
  const Vec2 elsewhere[] = {{5, 7}, {100, 100}, {-50, 0}};
  for (int note = 0; note < 3; ++note) {
    notes->startPositions[note] = elsewhere[note];
    // Positions are handed out in reverse, so the first and last notes stand away from their
    // recorded starts. Notes that set out from their own places would then end up apart.
    notes->transforms[note]->SetPosition(elsewhere[2 - note]);
  }
  Pass(notes->startDelay + 1 + 0.1f);
  // Makes sure that the first note has moved; otherwise the comparison below could hold without
  // any flight.
  EXPECT_NE(notes->transforms[0]->Position(), elsewhere[0]);
  for (int note = 1; note < 3; ++note) {
    EXPECT_EQ(notes->transforms[note]->Position(), notes->transforms[0]->Position()) << note;
  }
}

TEST_F(PublicBathScripts, TheDryerBlowsSoftlyOnlyForZero) {
  const auto dryer = Mount<Animation>("Dryer", {}, "010");
  const auto blow = dryer->ses[0];
  Pass(dryer->startDelay + 1 + 0.1f);
  for (const float loud : {0.4f, 1.f, 0.4f}) {
    // Expects the volume 0.1 s into a fall that lasts 2 s, which leaves 95 percent: 0.38 for a 0
    // and 0.95 for a 1. Passing 2.3 s then reaches the same point of the next digit.
    EXPECT_NEAR(blow->volume, loud * (1 - 0.1f / 2), 0.03);
    Pass(2.3f);
  }
}

TEST_F(PublicBathScripts, AZeroDropsOneDropAndAnyOtherDigitTwo) {
  // The 9 checks that two drops are the rule for other digits and not a special case of 1.
  for (const auto& [digit, drops] : {std::pair{"0", 1}, {"1", 2}, {"9", 2}}) {
    SCOPED_TRACE(digit);
    const auto drop = Mount<Animation>("Drop", {}, digit);
    // Kept because a lone drop must leave the second one exactly where it was.
    const Vec2 secondStart = drop->transforms[1]->Position();
    Pass(drop->startDelay + 1.1f + 1.3f + 0.55f);
    EXPECT_FLOAT_EQ(drop->transforms[0]->Position().y, -270);
    EXPECT_FLOAT_EQ(drop->transforms[1]->Position().y, drops == 2 ? -270 : secondStart.y);
  }
}

}  // namespace
}  // namespace stage_test
