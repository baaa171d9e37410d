/*
 * Plays the scripts of the SuiteRoom stage on the test rig and checks how long they take, what
 * they sound and what state they leave. The table tests hand rows of names, seconds and sounds to
 * the rig's Expect helpers. The others mount a script on the rig's view, adjust its fields, move
 * time on with Pass or Perform, and then read the fields back. The order matters: values must be
 * set before the time passes in which the script uses them.
 */
#include "actions/touch_animation.h"
#include "core/door.h"
#include "core/touch_manager.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class SuiteRoomScripts : public Rig {
 protected:
  SuiteRoomScripts() : Rig("SuiteRoom") {}

  /// With its door on a touch region, as a scene's would be, and slow to swing.
  Ref<TouchAnimation> MountFlower() {
    const auto flower = Mount<TouchAnimation>("UseFlower");
    const auto region = AddGenericDoor(*view);
    region->Add<TouchManager>()->SetEnabled(false);
    flower->doors[0] = region->Need<Door>();
    // Longer than the 3.6 s the flower's action takes, so a swing at this pace is still under way
    // when the action ends.
    flower->doors[0]->duration = 5;
    flower->doors[0]->doorCanvas->alpha = 0;
    return flower;
  }
};

TEST_F(SuiteRoomScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerPepper", 2.5, "0"},
      {"AnswerPhone", 8.9, "0 1 2 3 1"},
      {"AnswerPhone_1", 6.6, "0 1 2"},
      {"UseCard", 5.3, "useItem 0 1"},
      {"UseChip", 4.1, "useItem 0 0"},
      {"UseController", 4.15, "useItem 0 1"},
      {"UseWine", 7.7, "useItem 0 0"},
      {"GetNote", 1.3, "0"},
  });
}

TEST_F(SuiteRoomScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Bath", "021", 6.8, "0 0 0"},
      {"Light", "12", 5.4, "0 0"},
      {"Light_1", "", 20.9, ""},
      {"MusicNote", "012", 10.1, "0 0 0"},
  });
}

TEST_F(SuiteRoomScripts, TheOpeningPlaysOrIsSkipped) { ExpectOpening(12.9, "0 1 2 3 5 4"); }

TEST_F(SuiteRoomScripts, TheFlowerSwingsItsDoorTheOtherWayQuicklyAndLeavesItSwitchingAtOnce) {
  const auto flower = MountFlower();
  const auto door = flower->doors[0];

  EXPECT_NEAR(Perform(*flower), 3.6, 0.035);
  EXPECT_EQ(Heard(), "useItem door");
  EXPECT_TRUE(door->open);
  // Fully open at 3.6 s although the door was set to take 5 s, so the action must have shortened
  // the swing; the duration of 0 then stays behind for later use.
  EXPECT_EQ(door->doorCanvas->alpha, 1);
  EXPECT_EQ(door->duration, 0);

  Perform(*flower);
  Pass(0.5f);
  EXPECT_FALSE(door->open);
  EXPECT_EQ(door->doorCanvas->alpha, 0);
  EXPECT_EQ(completions, 2);
}

TEST_F(SuiteRoomScripts, TheFlowerLeavesADoorThatIsStillSwingingAndCompletesAllTheSame) {
  const auto flower = MountFlower();
  const auto door = flower->doors[0];
  door->OpenClose();
  EXPECT_NEAR(Perform(*flower), 3.6, 0.035);
  // The swing begun above has already set open, while its 5 s fade is unfinished. Had the action
  // toggled the door as well, open would be false again.
  EXPECT_TRUE(door->open);
  EXPECT_LT(door->doorCanvas->alpha, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(SuiteRoomScripts, TheBathSteamsAsThickInEveryCopyOfItsView) {
  const auto bath = Mount<Animation>("Bath", {}, "0");
  // 7 is neither 20 nor 100, so the copies' rates must come from their own scripts, and the 7
  // found at the end shows that the original was left alone.
  bath->particles[0]->rate = 7;
  const auto tile = CopyToHint(*view);
  const auto zoom = CopyToHint(*tile, "HintUpImage");
  const auto menu = world->AddRoot("SideMenu")->AddChild("HintImage")->AddChild("mask");
  const auto inMenu = menu->AddCopyOf(*view);
  Pass(1);

  EXPECT_EQ(bath->particles[0]->rate, 7);
  EXPECT_EQ(tile->Need<Animation>()->particles[0]->rate, 20);
  EXPECT_EQ(zoom->Need<Animation>()->particles[0]->rate, 100);
  EXPECT_EQ(inMenu->Need<Animation>()->particles[0]->rate, 100) << "the menu is tested first";
}

TEST_F(SuiteRoomScripts, NotesTakeTheTwoPathsByTurns) {
  // Both digits are the same, so only the turn can account for the second note taking the other
  // path.
  const auto note = Mount<Animation>("MusicNote", {}, "00");
  note->pathDuration = 2;
  note->paths[0].path = {{0, 100}};
  note->paths[1].path = {{0, -100}};
  // The path's values are set after mounting, so the old sequence is dropped and the loop builds a
  // new one from them.
  note->seq.Kill();
  note->seq = {};
  // 3.6 s in all, the last 2.1 s covering the 2 s path with 0.1 s to spare. The next 3.2 s reach
  // the end of the second note's path.
  Pass(0.5f + 1 + 2.1f);
  EXPECT_NEAR(note->transforms[0]->Position().y, 100, 0.5);
  Pass(3.2f);
  EXPECT_NEAR(note->transforms[0]->Position().y, -100, 0.5);
}

TEST_F(SuiteRoomScripts, ANoteCaughtFadingWhenTheViewIsLeftStillGoes) {
  const auto note = Mount<Animation>("MusicNote", {}, "0");
  note->colors[0] = kWhite;
  Pass(0.5f + 1 + 1.5f + 0.2f);
  // Proves that the view is left in mid-fade; with the note already gone, the final check for 0
  // would show nothing.
  ASSERT_GT(note->images[0]->color.a, 0);
  ASSERT_LT(note->images[0]->color.a, 1);

  view->Hide();
  Pass(0.5f);
  EXPECT_EQ(note->images[0]->color.a, 0);
}

}  // namespace
}  // namespace stage_test
