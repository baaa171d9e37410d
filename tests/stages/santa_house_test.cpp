/*
 * Checks the Santa house's actions and loops on the rig, first against tables of times and sounds
 * and then one behaviour at a time. The single tests mount a class, alter its elements before it
 * starts, and stop the clock at chosen moments to look at positions, colours, volumes or the log.
 * Those that need a moment in the middle call the ready and play steps themselves, since Perform
 * runs on to the end.
 */
#include <algorithm>

#include "actions/answer_animation.h"
#include "actions/touch_animation.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class SantaHouseScripts : public Rig {
 protected:
  SantaHouseScripts() : Rig("SantaHouse") {}

  // Counts whole lines that equal the given one, not lines that contain it.
  long TimesLogged(const std::string& line) const { return std::ranges::count(log.Lines(), line); }
};

// A row gives the time from Play to the end and the sounds in order, so "useItem 0 1 2 2 3"
// expects sound 2 twice. UseMilk is the one row that leaves the stage, with the banners still up.
TEST_F(SantaHouseScripts, ActionsEndOnTime) {
  ExpectActions({
      {"UseBranch", 4.7, "useItem 0"},
      {"UseCookie", 4.2, "useItem 0"},
      {"UseMilk", 4.3, "useItem 0", Ends::LeavingBanners},
      {"UseMitten", 8.3, "useItem 0 1 2 2 3"},
      {"UseMug", 7.5, "useItem 0 1 2"},
      {"UseSaw", 6.4, "useItem 0"},
      {"UseScissors", 5.5, "useItem 0 1"},
      {"UseScoop", 5.3, "useItem 0 0"},
      {"UseWood", 6.1, "useItem 0 1"},
      {"AnswerCurtain", 2.4, "0"},
      {"AnswerStove", 1.9, "0"},
      {"AnswerNote", 3, "0"},
      {"AnswerPan", 3.1, "0"},
      {"AnswerRockingHorse", 1.5, "0"},
      {"AnswerSnowman", 4.5, "0"},
  });
}

// In these rows each character of the answer brings one sound, so "010" gives the sled three in
// its cycle.
TEST_F(SantaHouseScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Chair", "01", 5.4, "0 0"},
      {"Doll", "01", 5.8, "0 0"},
      {"Fire", "01", 11.8, "0 0"},
      {"Sled", "010", 8, "0 0 0"},
  });
}

TEST_F(SantaHouseScripts, TheFireBurnsLowThroughoutItsFlares) {
  const auto fire = Mount<Animation>("Fire", {}, "01");
  const auto low = fire->particles[2];
  // Starting the loop puts its flames out; the low one must be alight again through the cycle.
  Pass(fire->startDelay + 0.1f);
  // Looks at about 1, 3, 5, 7, 9 and 11 s, which spreads the checks over the 11.8 s cycle.
  for (int second = 1; second < 12; second += 2) {
    Pass(second == 1 ? 1.f : 2.f);
    EXPECT_TRUE(low->IsPlaying()) << "at " << second << " s";
  }
}

TEST_F(SantaHouseScripts, TheSawAndTheLogEndWhereTheyBelongWhereverTheyStart) {
  const struct {
    const char* name;
    Vec2 end;
  } cases[] = {{"UseSaw", {50, -120}}, {"UseWood", {0, 15}}};
  for (const auto& c : cases) {
    const auto action = Mount(c.name);
    // Moves the piece away from where it was mounted. An animation that moved by an offset, and
    // not to a fixed place, would miss the expected end.
    action->transforms[0]->SetPosition({50, 70});
    Perform(*action);
    EXPECT_NEAR(action->transforms[0]->Position().x, c.end.x, 0.01) << c.name;
    EXPECT_NEAR(action->transforms[0]->Position().y, c.end.y, 0.01) << c.name;
  }
}

TEST_F(SantaHouseScripts, EveryAnswerButTheCurtainWritesItsNameToTheLog) {
  const struct {
    const char* name;
    bool logs;
  } cases[] = {{"AnswerCurtain", false}, {"AnswerStove", true},        {"AnswerNote", true},
               {"AnswerPan", true},      {"AnswerRockingHorse", true}, {"AnswerSnowman", true}};
  for (const auto& c : cases) {
    Perform(*Mount(c.name));
    EXPECT_EQ(TimesLogged(c.name), c.logs ? 1 : 0) << c.name;
  }
}

TEST_F(SantaHouseScripts, TheLogComesToTheFrontAsItLandsWithoutTakingOverItsCanvas) {
  // Both settings are tried because the animation changes the canvas's order and must leave
  // `ownSorting` as it found it.
  for (const bool sortsOnItsOwn : {true, false}) {
    SCOPED_TRACE(sortsOnItsOwn);
    const auto wood = Mount<TouchAnimation>("UseWood");
    const auto canvas = wood->objects[0]->Add<Canvas>();
    canvas->ownSorting = sortsOnItsOwn;
    canvas->order = 3;
    wood->ReadySE();
    wood->Play();
    // The wait, the log held up, lowered and tossed: 0.6 + 1 + 0.5 + 0.5 + 0.5 s.
    Pass(3.f);
    EXPECT_EQ(canvas->order, 3);
    Pass(0.2f);
    EXPECT_EQ(canvas->order, 21);
    EXPECT_EQ(canvas->ownSorting, sortsOnItsOwn);
  }
}

TEST_F(SantaHouseScripts, TheChairAndTheDollRingAtFullVolumeAndDieAwayEvenlyInHalfASecond) {
  for (const char* name : {"Chair", "Doll"}) {
    SCOPED_TRACE(name);
    const auto loop = Mount<Animation>(name, {}, "0");
    const auto chime = loop->ses[0];
    // A quiet start shows that the loop itself sets the volume to full when the chime begins.
    chime->volume = 0.3f;
    // Waits for the chime for up to 300 frames. The fade is timed from the frame in which it is
    // first heard, so the test stops here if it never plays.
    for (int frame = 0; frame < 300 && !chime->IsPlaying(); ++frame) Step();
    ASSERT_TRUE(chime->IsPlaying());
    EXPECT_EQ(chime->volume, 1);
    // Half of a half-second fade leaves 1 - 0.25 / 0.5 = 0.5. The tolerance allows for the frame
    // in which the chime was noticed.
    Pass(0.25f);
    EXPECT_NEAR(chime->volume, 0.5, 0.05);
    Pass(0.3f);
    EXPECT_EQ(chime->volume, 0);
  }
}

TEST_F(SantaHouseScripts, ASledThatRidesTwiceSetsOffAgainFromWhereItStopped) {
  // Two equal characters in the answer make the sled ride the same path twice running.
  const auto sled = Mount<Animation>("Sled", {}, "00");
  const auto rider = sled->transforms[0];
  const Vec2 start = rider->Position(), end = sled->paths[0].path.back();
  const auto awayFrom = [&](Vec2 point) { return (rider->Position() - point).Length(); };

  // The start delay, the lead-in and the first ride (pathDuration is 1 s), then its second of rest.
  Pass(3.4f);
  EXPECT_LT(awayFrom(end), 0.01);
  Pass(0.2f);
  // Just after setting off again the rider must be near the end and far from the start. Had it
  // jumped back to begin the second ride, both checks would fail.
  EXPECT_LT(awayFrom(end), 20);
  EXPECT_GT(awayFrom(start), 60);
  EXPECT_EQ(TimesLogged("SledAnim"), 1);
}

TEST_F(SantaHouseScripts, TheCurtainTurnsOnlyWhatIsFullyShownOrHiddenAsItWasWhenBuilt) {
  const auto curtain = Mount<AnswerAnimation>("AnswerCurtain");
  const auto shown = curtain->images[0], half = curtain->images[1], hidden = curtain->images[2];
  shown->color.a = 1;
  half->color.a = 0.5f;
  // Ready and Play come after the colours are set, because each image's turn is settled from its
  // alpha by then. `shown` goes from 1 to 0 and `hidden` ends at 1, while 0.5 is neither and
  // stays.
  curtain->Ready();
  curtain->Play();
  Pass(0.1f);
  shown->color.a = 0.5f;  // too late to change its turn
  Pass(1.4f);
  EXPECT_EQ(shown->color.a, 0);
  EXPECT_EQ(half->color.a, 0.5f);
  EXPECT_EQ(hidden->color.a, 1);
}

TEST_F(SantaHouseScripts, TheStoveFadesItsOwnObjectOnlyWhenTheSceneGivesNoGroup) {
  // The stove's own group is the last in the list in both cases. With one group given, that one
  // fades and the own group stays at 1. With none given, the own group is also the first, so both
  // checks read the same group, at 0.
  for (const double groups : {1.0, 0.0}) {
    const auto stove = Mount<AnswerAnimation>("AnswerStove", {{"canvasGroups", groups}});
    Perform(*stove);
    const auto own = stove->canvasGroups.back();
    EXPECT_EQ(&own->Object(), &stove->Object());
    EXPECT_EQ(stove->canvasGroups[0]->alpha, 0) << groups;
    EXPECT_EQ(own->alpha, groups == 0 ? 0 : 1);
  }
}

}  // namespace
}  // namespace stage_test
