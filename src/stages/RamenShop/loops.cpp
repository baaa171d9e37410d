#include "stages/RamenShop/stage.h"

namespace RamenShop {
namespace {

/// Three callers ring in turn, always in the same order.
class Call final : public ClueLoop {
 public:
  Call() : ClueLoop("012", {.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto caller = images[digit];

    Flash(story.Play(ses[0]), caller, {.in = 0.5f, .hold = 0.5f, .out = 0.5f}).Wait(0.5f);
  }
};

/// Someone leaves an idle pose for one pose a digit, with a sound, and comes back to it. Every
/// pass starts from the idle pose.
class Poses : public ClueLoop {
 protected:
  struct Timing {
    /// The poses come first among the images, and the idle one after them.
    int poses;
    float leave;
    float hold;
    float back;
    float gap;
  };

  explicit Poses(Timing timing) : ClueLoop({.rest = 1}), timing(timing) {}

 private:
  void BeforeDigits(Sequence& story) final {
    const auto idle = images[timing.poses];

    story.Then(FadeIn(idle, 0));
    for (int pose = 0; pose < timing.poses; ++pose) story.With(FadeOut(images[pose], 0));
    story.Wait(0.5f);
  }

  void ShowDigit(Sequence& story, int digit) final {
    const auto pose = images[digit], idle = images[timing.poses];

    story.Play(ses[0]).Then(FadeIn(pose, 0)).With(FadeOut(idle, timing.leave)).Wait(timing.hold);
    story.Then(FadeOut(pose, timing.back)).With(FadeIn(idle, 0)).Wait(timing.gap);
  }

  Timing timing;
};

/// A customer slurps the noodles in one of four ways for each digit.
class Eat final : public Poses {
 public:
  Eat() : Poses({.poses = 4, .leave = 0.5f, .hold = 0.1f, .back = 0.5f, .gap = 0.5f}) {}
};

/// The net dips to the left or to the right for each digit.
class Net final : public Poses {
 public:
  Net() : Poses({.poses = 2, .leave = 0, .hold = 0.3f, .back = 0, .gap = 1}) {}
};

/// A row of lights glows one at a time, without a sound.
class Light final : public ClueLoop {
 public:
  Light() : ClueLoop({.rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto lamp = images[digit];

    Flash(story, lamp, {.in = 0.8f, .out = 0.8f}).Wait(0.3f);
  }
};

/// The kitchen timers rattle one after another, in an order the scene gives them.
class Timer final : public ClueLoop {
 public:
  /// One digit a timer to rattle.
  std::string order;

  Timer() : ClueLoop({.leadIn = 1, .rest = 1}) {}

  void Describe(Fields& fields) override {
    ClueLoop::Describe(fields);
    fields("order", order);
  }

 private:
  std::string Digits() const override { return order; }

  void BeforeDigits(Sequence& story) override {
    for (const auto& lamp : images) story.Then(FadeOut(lamp, 0));
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto timer = transforms[digit];
    // A lamp by each timer, where the scene gives them, stays lit while that timer rattles, so
    // that the eye finds the one that moves. It takes no time of its own.
    const bool lamp = digit < static_cast<int>(images.size());

    story.Play(ses[0]);
    if (lamp) story.Then(FadeIn(images[digit], 0));
    for (int rattle = 0; rattle < 3; ++rattle) {
      story.Then(RotateBy(timer, -7.5f, 0.075f)).Then(RotateBy(timer, 15, 0.15f));
      story.Then(RotateBy(timer, -7.5f, 0.075f));
    }
    if (lamp) story.Then(FadeOut(images[digit], 0));
    story.Wait(0.3f);
  }
};

/// A delivery rider's picture comes and goes outside, with the sound of the bike.
class Uber final : public AmbientLoop {
 public:
  Uber() : AmbientLoop({.rest = 1}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto rider = canvasGroups[0];

    story.Do(SetAlpha(rider, 0)).Wait(1).Play(ses[0]).Then(FadeIn(rider, 0.7f));
    story.Wait(2).Then(FadeOut(rider, 0.5f));
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Call>("RamenShop.Call");
  registry.Add<Eat>("RamenShop.Eat");
  registry.Add<Light>("RamenShop.Light");
  registry.Add<Net>("RamenShop.Net");
  registry.Add<Timer>("RamenShop.Timer");
  registry.Add<Uber>("RamenShop.Uber");
}

}  // namespace RamenShop
