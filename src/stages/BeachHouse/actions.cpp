#include "stages/BeachHouse/stage.h"

namespace BeachHouse {
namespace {

/// The beach house takes its time over every item but the opener.
class UseInBeachHouse : public UseAction {
 protected:
  explicit UseInBeachHouse(Staging staging = {.wait = 0.6f}) : UseAction(staging) {}

  /// Sound 0 as the item is brought up to the close-up, which then gives way to a wider look.
  Sequence& StepBack(Sequence& story) const {
    const auto item = images[0], widerLook = images[1];
    const auto closeUp = canvasGroups[0];

    ses[0]->Play();
    return story.Then(FadeIn(item, 1))
        .Wait(0.3f)
        .Then(FadeIn(widerLook, 1))
        .With(FadeOut(closeUp, 1));
  }
};

/// An item whose pictures are cleared away once it has been used.
class UseAndClearAway : public UseInBeachHouse {
 protected:
  using UseInBeachHouse::UseInBeachHouse;

 private:
  void Finish() final {
    Complete();
    InvisibleAnimImage();
  }
};

/// The handle is fitted and turned three times round, and something comes out.
class UseHandle final : public UseInBeachHouse {
  void Storyboard(Sequence& story) override {
    const List<Ref<Image>> handle = {images[1], images[2], images[3], images[4]};
    const auto result = images[5], fitted = images[6];

    StepBack(story);
    for (int turn = 0; turn < 3; ++turn) {
      story.Wait(0.5f).Play(ses[1]);
      for (int frame = 1; frame <= 4; ++frame) {
        story.Then(FadeIn(handle[frame % 4], 0.2f)).With(FadeOut(handle[frame - 1], 0.2f));
      }
    }
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(result, 1));
    story.Wait(0.5f).Then(FadeOut(result, 0.7f)).With(FadeOut(fitted, 0.7f)).Wait(0.6f);
  }
};

/// The lighter tilts, catches, and lights something that then burns by itself.
class UseLighter final : public UseInBeachHouse {
  void Storyboard(Sequence& story) override {
    const auto lighter = images[0], flame = images[1], lit = images[2];
    const auto hand = transforms[0];

    story.Then(FadeIn(lighter, 0.8f)).Wait(0.3f).Then(RotateBy(hand, 15, 0.4f));
    story.Wait(0.2f).Play(ses[0]).Then(FadeIn(flame, 1));
    story.Wait(0.3f).Then(FadeOut(lighter, 1));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(lit, 1)).Wait(0.6f);
  }
};

/// The opener prises a cap off with a pop.
class UseOpener final : public UseAndClearAway {
 public:
  UseOpener() : UseAndClearAway({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto opener = canvasGroups[0], opened = canvasGroups[1];

    story.Play(ses[0]).Then(FadeIn(opener, 0.8f));
    story.Wait(0.3f).Play(ses[1]).Then(FadeIn(opened, 0)).Wait(0.6f);
  }
};

/// The shaker's lid goes on, it is shaken four times, and what was mixed is poured out.
class UseShakerLid final : public UseInBeachHouse {
  void Storyboard(Sequence& story) override {
    const auto shaking = images[2], shaken = images[3];
    const List<Ref<Image>> poured = {images[4], images[5], images[6], images[7]};

    StepBack(story).Wait(0.5f);
    for (int shake = 0; shake < 4; ++shake) {
      Flash(story.Play(ses[1]), shaking, {.in = 0.2f, .out = 0.2f});
    }
    story.Wait(0.5f).Then(FadeIn(shaken, 1)).Wait(0.5f).Play(ses[2]);
    for (const auto& glass : poured) story.Then(FadeIn(glass, 1)).Wait(0.5f);
  }
};

/// The shaved ice is piled up in four scoops.
class UseShavedIce final : public UseInBeachHouse {
  void Storyboard(Sequence& story) override {
    const struct {
      int sound;
      float pause;
    } scoops[] = {{0, 0.2f}, {1, 0.3f}, {2, 0.6f}, {2, 0.5f}};

    for (int scoop = 0; scoop < 4; ++scoop) {
      story.Play(ses[scoops[scoop].sound]).Then(FadeIn(images[scoop], 0.8f));
      story.Wait(scoops[scoop].pause);
    }
  }
};

/// The syrup bottle tips over the ice and colours it.
class UseSyrup final : public UseAndClearAway {
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0];
    const auto bottle = images[0], syruped = images[1];
    const auto hand = transforms[0];

    story.Then(FadeIn(closeUp, 0.8f)).Wait(0.5f).Then(FadeIn(bottle, 0.8f));
    story.Wait(0.3f).Then(RotateBy(hand, 50, 0.4f)).Wait(0.2f).Then(FadeIn(syruped, 1));
    story.Wait(0.3f).Then(FadeOut(bottle, 0.8f)).Wait(0.3f);
  }
};

/// The watermelon is split, and the way out of the beach house lies open.
class UseWatermelon final : public UseInBeachHouse {
 public:
  UseWatermelon() : UseInBeachHouse({.wait = 0.6f, .ending = Ending::LeaveStageKeepingBanners}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto split = images[2], halves = images[3], seeds = images[4], found = images[5];
    const auto wayOut = images[6];

    StepBack(story);
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(split, 1));
    story.Wait(0.5f).Play(ses[4]).Then(FadeIn(halves, 0.8f));
    story.Wait(0.5f).Then(FadeIn(seeds, 1));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(found, 0.8f));
    story.Wait(0.5f).Play(ses[3]).Then(FadeIn(wayOut, 1)).Wait(0.5f);
  }
};

/// The lights go out, a lamp flickers ever more slowly in the dark, and they come on again. The
/// loop on object 0 is stopped at its start meanwhile.
class TurnOff final : public TouchAction {
 public:
  TurnOff() : TouchAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto switchedOff = images[0], glow = images[1], flare = images[2];
    const auto room = canvasGroups[0], lights = canvasGroups[1];

    story.Play(ses[0]).Then(FadeIn(switchedOff, 1));
    story.Wait(0.6f).Then(FadeOut(room, 1)).With(FadeOut(lights, 1));
    story.Wait(0.6f).Do(StopLoop(objects[0]));
    for (int cycle = 1; cycle <= 10; ++cycle) {
      const float seconds = 0.1f * static_cast<float>(cycle);
      story.Then(FadeIn(glow, seconds).Linear()).Then(FadeIn(flare, seconds).Linear());
      story.Then(FadeOut(flare, seconds).Linear()).With(FadeOut(glow, seconds).Linear());
    }
    story.Wait(0.7f).Then(FadeIn(room, 1)).With(FadeIn(lights, 1)).Wait(0.5f);
  }

  /// A loop that was never built has nothing to stop.
  static Cue StopLoop(const Ref<SceneObject>& object) {
    return [object] {
      if (const auto loop = object->Get<Animation>()) loop->seq.Rewind();
    };
  }
};

/// The crab comes out once it is given the right answer.
class AnswerCrab final : public CorrectAnswerAction {
 public:
  AnswerCrab() : CorrectAnswerAction({.wait = 0.7f}) {}

 private:
  void Storyboard(Sequence& story) override { story.Play(ses[0]).Then(FadeIn(images[0], 0.8f)); }
};

/// The crab comes out and snaps its claw twice at a wrong answer.
class WrongAnswerCrab final : public WrongAnswerAction {
  void Storyboard(Sequence& story) override {
    const auto crab = images[0], snap = images[1];

    story.Then(FadeIn(crab, 1));
    for (int snapping = 0; snapping < 2; ++snapping) {
      Flash(story.Play(ses[0]), snap, {.in = 0.2f, .out = 0.2f});
    }
    story.Then(FadeOut(crab, 1)).Wait(0.8f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<UseHandle>("BeachHouse.UseHandle");
  registry.Add<UseLighter>("BeachHouse.UseLighter");
  registry.Add<UseOpener>("BeachHouse.UseOpener");
  registry.Add<UseShakerLid>("BeachHouse.UseShakerLid");
  registry.Add<UseShavedIce>("BeachHouse.UseShavedIce");
  registry.Add<UseSyrup>("BeachHouse.UseSyrup");
  registry.Add<UseWatermelon>("BeachHouse.UseWatermelon");
  registry.Add<TurnOff>("BeachHouse.TurnOff");
  registry.Add<AnswerCrab>("BeachHouse.AnswerCrab");
  registry.Add<WrongAnswerCrab>("BeachHouse.WrongAnswerCrab");
}

}  // namespace BeachHouse
