/*
 * Plays tweens and callbacks in sequences and checks values and call order at chosen times.
 * Callbacks made by Say append a letter to said, so one string shows what ran and in which order.
 * Pass runs time in small frames, while world->Step takes the given time as one frame. The
 * sequences start from lamp, which also ends them when it is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/tween/fades.h"
#include "engine/tween/motions.h"
#include "support/world_test.h"

namespace engine {
namespace {

struct Lamp : Component {
  float alpha = 0;
};

class Sequences : public support::WorldTest {
 protected:
  std::function<void()> Say(char letter) {
    return [this, letter] { said += letter; };
  }

  // The lamp and the story are each built from the member above, so the order of these lines
  // matters.
  Ref<SceneObject> object = world->AddRoot("object");
  Ref<Lamp> lamp = object->Add<Lamp>();
  Sequence story = lamp->NewSequence();
  std::string said;
};

TEST_F(Sequences, TakeAStartValueAfterEarlierCallbacksAndEndExactly) {
  story.Do([&] { lamp->alpha = 0.6f; }).Then(FadeTo(lamp, 0.1f, 0.2f)).Then(FadeIn(lamp, 0.3f));
  Pass(0.1f);
  // This is 0.6 + 0.75 * (0.1 - 0.6), which holds if the fade reads its start value after the
  // callback has set 0.6.
  EXPECT_NEAR(lamp->alpha, 0.225f, 1e-4f) << "out-quad has gone three quarters at half time";
  Pass(0.4f);
  EXPECT_EQ(lamp->alpha, 1);
  EXPECT_TRUE(story.IsDiscarded());
}

TEST_F(Sequences, GiveTheSameResultHoweverLongAFrameIs) {
  // A cycle lasts 2 s, so three end at 6 s, within the 9 s played. In each, b falls at 0.1 + 0.3 =
  // 0.4 s and c at 2 s; FadeTo outlasts FadeIn and so leaves alpha at 0.5.
  for (const int frames : {1, 7, 900}) {
    said.clear();
    lamp->alpha = 0;
    lamp->NewSequence()
        .Do(Say('a'))
        .Then(FadeTo(lamp, 0.5f, 2).OnComplete(Say('c')))
        .With(FadeIn(lamp, 0.3f).After(0.1f).OnComplete(Say('b')))
        .Do(Say('d'))
        .Repeat(3)
        .OnComplete(Say('!'));
    for (int frame = 0; frame < frames; ++frame) world->Step(9.f / frames);
    EXPECT_EQ(said, "abcdabcdabcd!") << frames;
    EXPECT_EQ(lamp->alpha, 0.5f) << frames;
  }
}

TEST_F(Sequences, JoinAtTheStartOfAWaitOrAfterADelay) {
  story.Wait(1).With(MoveByX(object, 10, 0.5f));
  // The fade waits until 2 s, and the moves joined to it start there too, not at 1 s. PrependWait
  // then shifts the whole by 1 s, so they run from 3 to 4.
  story.Then(FadeIn(lamp, 0).After(1)).With(MoveByY(object, 10, 1).Linear());
  story.With(MoveToX(object, 0, 1).Linear()).PrependWait(1);
  EXPECT_FLOAT_EQ(story.Duration(), 4);

  Pass(1.5f);
  EXPECT_EQ(object->Position(), (Vec2{10, 0}));
  Pass(1.49f);
  EXPECT_EQ(lamp->alpha, 0);
  Pass(0.51f);
  EXPECT_EQ(lamp->alpha, 1);
  EXPECT_NEAR(object->Position().x, 5, 1e-3f);
  EXPECT_NEAR(object->Position().y, 5, 1e-3f);
}

TEST_F(Sequences, LoopFromTheirStartValuesOrBackAndForth) {
  // After 1.25 s a yoyo is a quarter into its way back, at 40 - 10 = 30; after 2.25 s it goes
  // forward again, at 10. Restart also gives 10 there, not 90, as each round begins from the first
  // values.
  const struct {
    bool onTween;
    int times;
    Loop kind;
    float after, y;
  } cases[] = {{false, kForever, Loop::Restart, 2.25f, 10},
               {false, kForever, Loop::Yoyo, 1.25f, 30},
               {false, kForever, Loop::Yoyo, 2.25f, 10},
               {false, 2, Loop::Yoyo, 5, 0},
               {false, 2, Loop::Restart, 5, 40},
               {true, kForever, Loop::Yoyo, 3.25f, 30},
               {true, 2, Loop::Yoyo, 5, 0},
               {true, 3, Loop::Restart, 1.5f, 20}};
  for (const auto& c : cases) {
    object->offset = {};
    Sequence loop =
        lamp->Animate(MoveByY(object, 40, 1).Linear().Repeat(c.onTween ? c.times : 1, c.kind));
    if (!c.onTween) loop.Repeat(c.times, c.kind);
    Pass(c.after);
    EXPECT_NEAR(object->Position().y, c.y, 1e-2f) << "case " << &c - cases;
    // A loop without end would go on moving the object during the next case.
    loop.Kill();
  }
}

TEST_F(Sequences, CallOnceWhereAYoyoTurns) {
  story.Do(Say('a')).Wait(1).Do(Say('b')).Wait(1).Do(Say('c')).Repeat(3, Loop::Yoyo);
  world->Step(10);
  // Out abc, back ba, out bc: the callback at a turning point is not called a second time.
  EXPECT_EQ(said, "abcbabc");
}

TEST_F(Sequences, RewindInSilenceAndRestartFromTheFirstValues) {
  story.Do(Say('a')).Then(MoveByX(object, 10, 1)).Then(MoveByX(object, 10, 1)).Do(Say('b'));
  story.RepeatForever(Loop::Yoyo);
  for (const float played : {1.5f, 2.5f}) {
    story.Restart();
    Pass(played);
    // Rewinding passes over callbacks without calling them and leaves the story paused, so x is
    // still 0 a second later.
    story.Rewind();
    Pass(1);
    EXPECT_EQ(object->Position().x, 0) << played;
  }
  EXPECT_EQ(said, "aab");
}

TEST_F(Sequences, StaySetAndHarmlessOnceDiscarded) {
  story.Then(FadeIn(lamp, 0.1f)).Do(Say('a'));
  Pass(0.2f);
  // The story has finished and is discarded, so these calls do nothing, though the handle still
  // tests true.
  story.Restart();
  story.Resume().Kill();
  Pass(0.2f);
  EXPECT_TRUE(story);
  EXPECT_EQ(lamp->alpha, 1);
  EXPECT_EQ(said, "a");
}

TEST_F(Sequences, OfNoLengthRepeatOnceAFrame) {
  story.Do(Say('a')).RepeatForever();
  // Three frames of 0.01 s give three letters; without the limit of one round a frame, a loop of
  // no length would never let the frame end.
  Pass(0.03f);
  EXPECT_EQ(said, "aaa");
}

TEST_F(Sequences, StopAtACallbackThatKillsThemAndEndWithTheirOwnerOrTie) {
  story.Do([&] { story.Kill(); }).Do(Say('a'));
  const auto tie = world->AddRoot("tie");
  lamp->NewSequence().Wait(0.1f).Do(Say('b')).TieTo(tie);
  // This one moves tie but is neither owned by it nor tied to it, so it runs on to c, whereas b
  // and d are lost with tie.
  lamp->NewSequence().Then(MoveByX(tie, 1, 0.1f)).Do(Say('c'));
  tie->Add<Lamp>()->CallAfter(0.1f, Say('d'));
  tie->Destroy();
  Pass(1);
  EXPECT_EQ(said, "c");
}

TEST_F(Sequences, TurnTheWayTheyAreTold) {
  // RotateTo and RotateLocallyTo take the short way: 10 to 350 is a turn of -20, so halfway is 0.
  // RotateBy and SpinTo go by the plain number: 10 - 200 = -190, which wraps to 170, and -525,
  // which wraps to 195.
  const struct {
    Tween (*turn)(const Ref<SceneObject>&, float, float);
    float from, degrees, halfway;
  } cases[] = {{RotateTo, 10, 350, 0},
               {RotateLocallyTo, 350, 20, 5},
               {RotateBy, 10, -400, 170},
               {SpinTo, -480, -570, 195}};
  for (const auto& c : cases) {
    object->rotation = c.from;
    lamp->Animate(c.turn(object, c.degrees, 1).Linear());
    world->Step(0.5f);
    EXPECT_NEAR(WrapDegrees(object->rotation), c.halfway, 1e-3f) << c.degrees;
    world->Step(0.5f);
  }
}

TEST_F(Sequences, FollowPathsAtAnEvenSpeed) {
  const List<Vec2> corner{{100, 0}, {100, 300}};
  story.Then(FollowPath(object, corner, 1, PathShape::Straight).Linear());
  story.Then(FollowRelativePath(object, corner, 1, PathShape::CatmullRom).Linear());
  world->Step(0.5f);
  // The path is 400 long, so half the time covers 200: 100 along and 100 up.
  EXPECT_EQ(object->Position(), (Vec2{100, 100}));
  world->Step(1);
  EXPECT_GT(object->Position().x, 201) << "the curve swings wide of the corner";
  world->Step(0.5f);
  EXPECT_EQ(object->Position(), (Vec2{200, 600}));
}

TEST_F(Sequences, ShakeInWholeUnitsEverLessAndComeToRest) {
  story.Then(Shake(object, 1, {.strength = {10, 10}, .vibrato = 5, .snapping = true}));
  float reach[2] = {};
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    EXPECT_EQ(object->Position().x, std::round(object->Position().x));
    // Slot 0 takes the first 70 of the 100 frames and slot 1 the rest, to show that the swings die
    // down.
    reach[frame / 70] = std::max(reach[frame / 70], object->Position().Length());
  }
  EXPECT_NEAR(reach[0], 10, 1);
  EXPECT_LT(reach[1], 6);
  EXPECT_EQ(object->Position(), Vec2{});
}

}  // namespace
}  // namespace engine
