/*
 * Checks the timing, sounds and pictures of the BeachHouse scripts on the shared rig. Tables cover
 * the plain runs of actions, loops and the opening; the other tests mount one script, let time
 * pass and read its state at chosen moments. Many of those moments are sums of a loop's start
 * delay and the phases before the one of interest, so a change to a script's timing has to be
 * followed here. Some scripts also behave differently in copies placed in the hint screen, which
 * the tests build with the rig.
 */
#include "actions/families/cut_scene.h"
#include "actions/particle_animation.h"
#include "actions/touch_animation.h"
#include "core/scene_names.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class BeachHouseScripts : public Rig {
 protected:
  BeachHouseScripts() : Rig("BeachHouse") {}
};

TEST_F(BeachHouseScripts, ActionsEndOnTime) {
  // A row holds the action's name, the seconds until it ends and the sounds heard on the way, in
  // order. A change of either time or sounds fails the row.
  ExpectActions({
      {"UseHandle", 10.1, "useItem 0 1 1 1 2"},
      {"UseLighter", 6.7, "useItem 0 1"},
      {"UseOpener", 2.2, "useItem 0 1"},
      {"UseShakerLid", 13, "useItem 0 1 1 1 1 2"},
      {"UseShavedIce", 5.4, "useItem 0 1 2 2"},
      {"UseSyrup", 6, "useItem"},
      {"UseWatermelon", 10.5, "useItem 0 1 4 2 3", Ends::LeavingBanners},
      {"TurnOff", 21.9, "0"},
      {"AnswerCrab", 1.5, "0"},
      {"WrongAnswerCrab", 4.3, "0 0"},
  });
}

TEST_F(BeachHouseScripts, LoopsRunTheirCycles) {
  // The second column is the puzzle's answer, and an empty one leaves the bare frame of the cycle.
  // Shell takes 2 s without digits and 11.6 s with four, so 2.4 s a digit; Whale takes 2.1 s and
  // 18.1 s, so 4 s a digit.
  ExpectLoops({
      {"Fan", "", 0.3, ""},
      {"SeaOtter", "0120", 6.9, "0 0 0 0 0 0 0"},
      {"SeaOtter", "", 2, ""},
      {"Shell", "0110", 11.6, "0 0 0 0"},
      {"Shell", "", 2, ""},
      {"Whale", "0120", 18.1, "0 0 0 0"},
      {"Whale", "", 2.1, ""},
  });
}

TEST_F(BeachHouseScripts, TheOpeningPlaysOrIsSkipped) {
  // Its scene makes it ready and gives it its sounds, which are silent here.
  ExpectOpening(13.8, "", {{"ready", 1.0}, {"ses", 7.0}});
}

TEST_F(BeachHouseScripts, TheOpeningPlaysOnlyWhenShownReadyAndAllowed) {
  const auto opening = Mount<CutScene>("Opening", {{"removeFlagID", 5.0}});
  // The opening begins on being shown, so a changed condition takes effect only after hiding and
  // showing it again.
  const auto showAgain = [&] {
    opening->Object().Hide();
    opening->Object().Show();
    Pass(3);
  };

  Pass(3);
  EXPECT_EQ(Heard(), "") << "not ready";
  opening->Ready();
  SetFlag(5);
  showAgain();
  EXPECT_EQ(Heard(), "") << "its flag is against it";
  EXPECT_TRUE(opening->Object().IsShown());

  // With no flag against it the same object plays: 3 s pass in showAgain and 11 s after it, just
  // beyond the opening's 13.8 s.
  opening->removeFlagID = 0;
  showAgain();
  Pass(11);
  EXPECT_EQ(Heard(), "0 1 2 3 4 5 6");
  EXPECT_FALSE(opening->Object().IsShown());
}

TEST_F(BeachHouseScripts, HidingTheOpeningCutsItsSounds) {
  const auto opening = Mount<CutScene>("Opening");
  opening->Ready();
  // The rig's sources are silent; this one needs a clip for IsPlaying to tell a running sound from
  // a cut one.
  opening->ses[4]->clip = std::make_shared<Clip>(Clip{"waves", 5});
  opening->Object().Hide();
  opening->Object().Show();

  Pass(7.5f);
  EXPECT_TRUE(opening->ses[4]->IsPlaying());
  // The skip takes under 0.9 s and must stop the sound as well as hide the picture.
  opening->Object().Invoke("SkipOpeningAnim");
  Pass(0.9f);
  EXPECT_FALSE(opening->Object().IsShown());
  EXPECT_FALSE(opening->ses[4]->IsPlaying());
}

TEST_F(BeachHouseScripts, TurningOffStopsTheViewsLoopWhetherOrNotItWasBuilt) {
  for (const bool built : {false, true}) {
    SCOPED_TRACE(built ? "built" : "never built");
    const auto turnOff = Mount<TouchAnimation>("TurnOff");
    const auto fan = classes.Find("BeachHouse.Fan")->make();
    // Flag 5 is set in both rounds. A loop that names it as its removing flag is never built and
    // keeps an empty sequence; with 0 it is built and plays. TurnOff has to finish in the same
    // time either way.
    GiveGenericElements(*fan, *view, {{"removeFlagID", built ? 0.0 : 5.0}});
    SetFlag(5);
    // TurnOff reaches the loop through its object list, so the view that carries the loop goes in
    // there.
    turnOff->objects[0] = view;
    auto& loop = dynamic_cast<Animation&>(view->Attach(fan));
    loop.Ready();
    Pass(1);
    EXPECT_EQ(bool(loop.seq), built);
    EXPECT_EQ(loop.seq.IsPlaying(), built);

    EXPECT_NEAR(Perform(*turnOff), 21.9, 0.035);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loop.seq.IsPlaying());
    Pass(2);
    EXPECT_FALSE(loop.seq.IsPlaying()) << "it stays stopped";
  }
}

TEST_F(BeachHouseScripts, HintPicturesComeAndGoOnlyInTheHintScreen) {
  for (const char* name : {"Hint2101", "HintDuck"}) {
    SCOPED_TRACE(name);
    // On the view the sequence is built but does not play; the copy in the hint screen runs it.
    // The picture is still clear at 1.4 s and full at 2.6 s.
    const auto onView = Mount<Animation>(name);
    Pass(1);
    EXPECT_TRUE(onView->seq);
    EXPECT_FALSE(onView->seq.IsPlaying());

    const auto inHint = CopyToHint(*view)->Need<Animation>();
    EXPECT_NEAR(inHint->seq.Duration(), 5, 0.001);
    Pass(1.4f);
    EXPECT_TRUE(inHint->seq.IsPlaying());
    EXPECT_EQ(inHint->canvasGroups[0]->alpha, 0);
    Pass(1.2f);
    EXPECT_EQ(inHint->canvasGroups[0]->alpha, 1);
  }
}

TEST_F(BeachHouseScripts, EachShellOpensForItsDigit) {
  // The digit is the index of the shut picture, and the open one lies two further on. For digit 1,
  // picture 1 gives way to picture 3 while picture 0, the other shell, stays as it is.
  for (const auto& [digit, shut, open] : {std::tuple{"0", 0, 2}, {"1", 1, 3}}) {
    const auto shells = Mount<Animation>("Shell", {}, digit);
    // Half a second of start delay and a second of calm come first; 0.85 s later the shell stands
    // open, and after another 1.45 s it is shut again.
    Pass(0.5f + 1 + 0.85f);
    EXPECT_EQ(shells->images[shut]->color.a, 0) << digit;
    EXPECT_EQ(shells->images[open]->color.a, 1) << digit;
    EXPECT_EQ(shells->images[1 - shut]->color.a, 1) << digit;
    Pass(1.45f);
    EXPECT_EQ(shells->images[shut]->color.a, 1) << digit;
    EXPECT_EQ(shells->images[open]->color.a, 0) << digit;
  }
}

TEST_F(BeachHouseScripts, TheWhaleSpoutsByDigitAndFitsItsCopies) {
  // The reading falls at 5.65 s, and a second digit's turn begins at 5.6 s. The answer 23 thus
  // shows that the speed is still 4 once the 3 has its turn.
  for (const auto& [answer, speed] : {std::pair{"0", 11}, {"1", 8}, {"2", 4}, {"23", 4}}) {
    const auto whale = Mount<Animation>("Whale", {}, answer);
    Pass(0.5f + 1.1f + 4.05f);
    EXPECT_EQ(whale->particles[0]->startSpeed, Range(static_cast<float>(speed))) << answer;
  }

  const auto whale = Mount<Animation>("Whale", {}, "0");
  whale->particles[0]->gravity = 0.5f;
  const auto tile = CopyToHint(*view);
  // The side menu is recognised by where the copy hangs, so the path of names has to match.
  const auto inSideMenu = world->AddRoot(std::string(kSideMenuRoot))
                              ->AddChild("HintImage")
                              ->AddChild("HintMask")
                              ->AddCopyOf(*view);
  const struct {
    Ref<SceneObject> copy;
    float gravity;
  } cases[] = {
      {view, 0.5f}, {tile, 0.3f}, {CopyToHint(*tile, "HintUpImage"), 0.9f}, {inSideMenu, 0.8f}};
  // All copies are in place before this one step, in which each sets the gravity for its own
  // place; the view keeps the 0.5 it was given.
  Step();
  for (const auto& c : cases) {
    EXPECT_EQ(c.copy->Need<Animation>()->particles[0]->gravity, c.gravity) << c.copy->Path();
  }
}

TEST_F(BeachHouseScripts, EachBlowStartsLoudAndDiesAway) {
  const auto whale = Mount<Animation>("Whale", {}, "00");
  const auto blow = whale->ses[0];

  Pass(0.5f + 1.1f + 3);
  // A straight fade from 1 would stand at 0.5 here; 0.25 shows that it falls faster at first.
  EXPECT_NEAR(blow->volume, 0.25f, 0.05f) << "halfway through the first blow's fade";
  Pass(1.05f);
  EXPECT_EQ(blow->volume, 1) << "as the second blow begins";
}

TEST_F(BeachHouseScripts, TheParticleWhaleSpoutsTheAnswerOnce) {
  // This version has speeds of its own: a 2 gives 5, where Whale gives 4, while a 1 gives 8 in
  // both.
  const auto whale =
      Mount<ParticleAnimation>("WhaleParticle", {{"playAnimName", "WhaleParticle"}}, "21");
  // It reads the answer once its first second is up.
  whale->refObj = puzzle;

  Pass(1.6f);
  EXPECT_EQ(whale->particles[0]->startSpeed, Range(5));
  Pass(2.5f);
  EXPECT_EQ(whale->particles[0]->startSpeed, Range(8));
}

}  // namespace
}  // namespace stage_test
