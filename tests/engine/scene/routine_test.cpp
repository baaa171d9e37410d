/*
 * Runs coroutines on a probe component and counts frames until they finish, are cut short or
 * throw. The tests share the done flag: SetAfter raises it after a wait, and FramesUntilDone
 * clears it and steps the world until it is up again. The counts rest on a frame of 0.01 s, so 0.6
 * s takes 60.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"

namespace engine {
namespace {

class Routines : public ProbeTest {
 protected:
  Routine SetAfter(Delay delay) {
    co_await delay;
    done = true;
  }

  int FramesUntilDone(Routine routine) {
    done = false;
    owner->Run(std::move(routine));
    int frames = 0;
    // The cap of 1000 makes a routine that never finishes fail its count instead of hanging the
    // test.
    for (; !done && frames < 1000; ++frames) Step();
    return frames;
  }

  Routine Twice(float seconds) {
    co_await SetAfter(Seconds(seconds));
    // Lowered in the same frame as the inner routine raised it, or FramesUntilDone would stop at
    // 10 instead of 20.
    done = false;
    co_await SetAfter(Seconds(seconds));
  }

  Routine Stumble() {
    co_await NextFrame();
    throw Fault("stumbled");
  }

  Routine AwaitStumble() {
    co_await Stumble();
    done = true;
  }

  Ref<Probe> owner = world->AddRoot("owner")->Add<Probe>();
  bool done = false;
};

TEST_F(Routines, WaitAsLongAsAsked) {
  EXPECT_EQ(FramesUntilDone(SetAfter(PhysicsStep())), 2);
  EXPECT_EQ(FramesUntilDone(SetAfter(Seconds(0))), 1);
  EXPECT_EQ(FramesUntilDone(SetAfter(Seconds(0.6f))), 60);
  EXPECT_EQ(FramesUntilDone(SetAfter(EndOfFrame())), 1);
  EXPECT_EQ(FramesUntilDone(Twice(0.1f)), 20);
  const auto until = world->Time().frame + 7;
  EXPECT_EQ(FramesUntilDone(SetAfter(While([&] { return world->Time().frame < until; }))), 7);

  world->Time().scale = 0.5f;
  EXPECT_EQ(FramesUntilDone(SetAfter(Seconds(0.1f))), 20);
  EXPECT_EQ(FramesUntilDone(SetAfter(RealSeconds(0.1f))), 10);
}

TEST_F(Routines, EndWhenStoppedDeactivatedOrDestroyed) {
  const auto stopped = owner->Run(SetAfter(Seconds(0)));
  stopped.Stop();
  Step();

  const auto hidden = owner->Run(Twice(0.1f));
  owner->Object().Hide();
  // Showing the owner again must not revive a routine that hiding it has ended.
  owner->Object().Show();
  EXPECT_FALSE(hidden.IsRunning());

  owner->Run(SetAfter(Seconds(0.1f)));
  owner->Destroy();
  Pass(1);
  EXPECT_FALSE(done);
}

TEST_F(Routines, PassAFaultUpToTheLog) {
  owner->Run(AwaitStumble());
  Pass(0.1f);
  // The fault skips the rest of AwaitStumble and is logged once, under the owner's name.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("owner (Probe): stumbled"));
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace engine
