/*
 * Plays whole answers in a test stage and checks what follows a right one: the lock, the sound and
 * mark, an optional animation, the step being done, and then items, views or objects changing.
 * Tests enter presses, then measure the time until a condition holds or run a short script of
 * expectations. The last tests swap in a disk that counts saves, to hold a solved step to a single
 * write.
 */
#include "puzzles/answer_action.h"

#include "actions/answer_animation.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "engine/scene/registry.h"
#include "engine/storage/file_system.h"
#include "puzzles/workshop.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Solving = Workshop;

TEST_F(Solving, ShowsTheMarkUnderLockAndThenUnlocks) {
  Visit("11");
  Enter("01122");
  // The last press goes in without a pause after it, so that the wait for the lock starts at once.
  Enter("2", 0);
  WaitUntil(IsLocked, "the check");
  EXPECT_NEAR(SecondsUntil([&] { return !sounds.TimesOf("correct").empty(); }), 0.1f, kSlack);
  Wait(0.6f);
  EXPECT_NEAR(The<Image>("Correct")->color.a, 0.6f, 0.01f);
  EXPECT_FALSE(IsDone("dials"));

  // The mark takes 0.1 + 0.6 + 0.6 = 1.3 s from the lock, and the unlock follows after the
  // action's own duration.
  EXPECT_NEAR(SecondsUntil([] { return !IsLocked(); }), 0.6f + AnswerAction::instance->duration,
              kSlack);
  Play("expect done dials; expect items key; expect shown ItemDialog/Panel; expect heard getItem");
}

class SecondOfSuspense final : public AnswerAnimation {
 public:
  bool played = false;
  void Play() override {
    played = true;
    // The unlock waits for Complete(), so it comes one second later than without an animation.
    CallAfter(1, [this] { Complete(); });
  }
};

TEST_F(Solving, PlaysTheAnswerAnimationBetweenMarkAndUnlock) {
  // The hook has to be set before the stage is opened, and the component is added to the puzzle of
  // that newly opened stage.
  addClasses = [](Registry& registry) { registry.Add<SecondOfSuspense>("SecondOfSuspense"); };
  OpenStage("Workshop");
  Visit("16");
  const auto animation = Puzzle()->Object().Add<SecondOfSuspense>();
  Puzzle()->answerAnim = animation;

  Enter("022", 0);
  WaitUntil(IsLocked, "the check");
  EXPECT_NEAR(SecondsUntil([&] { return animation->played; }), 1.3f, kSlack);
  EXPECT_NEAR(SecondsUntil([&] { return IsDone("lamps"); }), 1 + AnswerAction::instance->duration,
              kSlack);
}

TEST_F(Solving, WaitsForNeededStepsAndKeepsTheInput) {
  Visit("12");
  Enter("0111");
  EXPECT_FALSE(IsLocked());
  // One press on slot 0 and three on slot 1 give 130, which is the answer, but step 11 is still to
  // be done.
  EXPECT_EQ(Puzzle()->input, "130");

  // The answer that was kept is taken as soon as the step that it needs is done.
  Skip("11");
  Play("expect done turns");
}

TEST_F(Solving, TakesAnyInputWithTheDebugSwitch) {
  GameManager::instance->forceCorrect = true;
  // Step 11 is not done here and a single press is not the answer, so the switch overrides both
  // conditions.
  Visit("12");
  Enter("2");
  Play("expect done turns");
}

TEST_F(Solving, MovesThePlayerOn) {
  Visit("13");
  Enter("001112");
  Play("expect view 1");
  Visit("14");
  Enter("00012222");
  Play("expect view 21");
}

TEST_F(Solving, OpensTheDoor) {
  Visit("18");
  EXPECT_FALSE(CanTap("coinTouch"));
  Enter("000222");
  Play("expect shown hatch; tap coinTouch; expect items coin");
}

TEST_F(Solving, ShowsAndHidesWhatDependsOnTheStep) {
  const auto trophy = Object("trophy");
  EXPECT_EQ(Showing(trophy), "");
  Visit("11");
  Enter("011222");
  // Solving view 11 hands over an item and opens its dialog, which is closed before going on.
  Tap("ItemDialog/CloseButton");
  EXPECT_EQ(Showing(trophy), "trophy");
  Visit("12");
  Enter("0111");
  WaitUntilIdle();
  EXPECT_EQ(Showing(trophy), "");
}

TEST_F(Solving, InTheItemDialogTakesOnlyWhatItNames) {
  Visit("15");
  Enter("0011112");
  WaitUntilIdle();
  Tap("turnBox");
  const auto lock = The<Answer>("boxLock");
  // The lock normally trades the box for the ring. Here it gives nothing, names a ring that the
  // player does not hold, and ties the loss of the box to flag 1, so the box stays. The old first
  // entry is read while the new list is being built, before the assignment replaces it.
  const Item::Name ring = std::exchange(lock->getItem, Item::Name::None);
  lock->removeItems = {{.name = ring}, {.name = lock->removeItems[0].name, .removeFlagIDs = {1}}};

  Play("press boxLock 001; expect done box; expect hidden ItemDialog/Panel");
  EXPECT_FALSE(*ItemBox::itemDialogSlot);
  EXPECT_THAT(Items(), ElementsAre("box"));
}

TEST_F(Solving, StaysLockedUntilTheNewItemsAnimationEnds) {
  Visit("15");
  Enter("0011112");
  Play("tap turnBox; press boxLock 001");
  WaitUntil([&] { return IsDone("box"); }, "the unlock");
  EXPECT_THAT(Items(), ElementsAre("ring"));
  // The step counts as done and the items have changed before the animation is over, so being done
  // does not mean that input is free.
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(Object("ringArrives")->IsActive());

  WaitUntilIdle();
  EXPECT_TRUE(CanTap("ItemDialog/CloseButton"));
}

class CountingDisk final : public Disk {
 public:
  CountingDisk() : Disk(Sync::Never) {}

  int saves = 0;

  void Write(const std::string& path, std::string_view bytes) override {
    // Counts writes to save data alone; the write still goes through to the real disk.
    if (path.find("savedata") != std::string::npos) ++saves;
    Disk::Write(path, bytes);
  }
};

class Saving : public Workshop {
 protected:
  Saving() { files = &disk; }

  CountingDisk disk;
};

TEST_F(Saving, AStepWithItsItemsTakesOneWrite) {
  Visit("11");
  // Reset after the visit, so that whatever the visit itself saved is not counted.
  disk.saves = 0;
  Enter("011222");
  Play("expect items key; tap ItemDialog/CloseButton");
  EXPECT_EQ(disk.saves, 1);

  Visit("3");
  Play("tap starTouch ItemDialog/CloseButton; select star");
  Visit("17");
  disk.saves = 0;
  Enter("1");
  Play("expect done placeStar");
  EXPECT_EQ(disk.saves, 1);
}

}  // namespace
}  // namespace game
