#include "stages/Park/stage.h"

namespace Park {
namespace {

constexpr Cycle kUnhurried{.leadIn = 1, .rest = 1};

/// The seesaw creaks down on one side for a 0 and on the other for a 1. `images` are the board
/// tipped either way, then the board level, which makes way while it is tipped.
class Seesaw final : public ClueLoop {
 public:
  Seesaw() : ClueLoop({.leadIn = 1, .repeats = 100}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    if (digit > 1) return;
    const auto tipped = images[digit], level = images[2];
    const float seconds = digit == 0 ? 1 : 1.2f;

    story.Wait(0.3f).Play(ses[0]).Then(FadeIn(tipped, seconds)).With(FadeOut(level, seconds));
    story.Wait(0.1f).Then(FadeOut(tipped, seconds).Easing(Ease::InQuad));
    story.With(FadeIn(level, seconds).Easing(Ease::InQuad)).Stop(ses[0]);
  }
};

/// The first swing goes to and fro for a 0, the second for any other digit. `images` are each
/// swing's forward and back pictures, then each swing's picture at rest: a swing at rest makes way
/// while its moving pictures show, so that no swing is ever drawn twice. The swing that is not
/// moving comes to rest.
class Swing final : public ClueLoop {
 public:
  Swing() : ClueLoop(kUnhurried) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const int swing = digit == 0 ? 0 : 1;
    const auto forward = images[2 * swing], back = images[2 * swing + 1];
    const float pause = swing == 0 ? 0.2f : 0.3f;

    story.Play(ses[0]).Then(FadeIn(forward, 1)).With(FadeOut(back, 1));
    story.With(FadeOut(Resting(swing), 1));
    Settle(story, 1 - swing);
    story.Wait(pause).Play(ses[0]).Then(FadeIn(back, 1)).With(FadeOut(forward, 1)).Wait(pause);
  }

  void AfterDigits(Sequence& story) override {
    story.Then(FadeOut(images[0], 1));
    story.With(FadeOut(images[1], 1)).With(FadeIn(Resting(0), 1));
    Settle(story, 1);
  }

  /// Along with the step before, fades the swing's moving pictures out and its resting one in.
  void Settle(Sequence& story, int swing) const {
    story.With(FadeOut(images[2 * swing], 1)).With(FadeOut(images[2 * swing + 1], 1));
    story.With(FadeIn(Resting(swing), 1));
  }

  const Ref<Image>& Resting(int swing) const { return images[4 + swing]; }
};

/// The vending machine's lamps, numbered from 1, light up in turn.
class VendingMachine final : public ClueLoop {
 public:
  VendingMachine() : ClueLoop(kUnhurried) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto lamp = images[digit - 1];

    Flash(story, lamp, {.in = 1, .out = 1});
  }
};

/// One of four indicators lights up for each digit, with a beep.
class AmountDisplay final : public ClueLoop {
 public:
  AmountDisplay() : ClueLoop(kUnhurried) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto indicator = images[digit];

    story.Play(ses[0]);
    if (digit <= 3) story.Then(FadeIn(indicator, 1));
    story.Then(FadeOut(indicator, 1));
  }
};

/// A big bubble for a 0 and a small one for a 1 is blown, drifts off and pops.
class Bubble final : public ClueLoop {
 public:
  Bubble() : ClueLoop(kUnhurried) {}

 private:
  void BeforeDigits(Sequence& story) override { story.Then(FadeOut(images[0], 0)); }

  void ShowDigit(Sequence& story, int digit) override {
    const auto film = images[0];
    const auto bubble = transforms[0];

    story.Launch(FadeTo(film, 0.6f, 0)).Do([this] { PutBackAndRescale(0); });
    if (digit == 0) story.Launch(ScaleTo(bubble, 2, 1.3f)).Wait(0.9f);
    if (digit == 1) story.Launch(ScaleTo(bubble, 1, 0.8f)).Wait(0.4f);
    story.Play(ses[0]);
    story.Then(FollowPath(bubble, paths[0].path, pathDuration, PathShape::CatmullRom).Linear());
    story.Do([this, bubble] { Animate(ScaleTo(bubble, bubble->scale * 1.1f, 0.05f)); });
    story.Launch(FadeOut(film, 0.4f)).Wait(0.6f);
  }
};

/// An airship comes out of the haze and crosses the sky.
class AirShip final : public AmbientLoop {
  void Storyboard(Sequence& story) override {
    const auto airship = images[0];
    const auto flight = transforms[0];

    airship->color = kClearWhite;
    PutBack(0);
    story.Then(FollowPath(flight, paths[0].path, pathDuration, PathShape::CatmullRom).Linear());
    story.With(FadeIn(airship, 1.2f));
  }
};

/// The airship bobs on the spot.
class AirShipUp final : public AmbientLoop {
 public:
  AirShipUp() : AmbientLoop({.kind = Loop::Yoyo}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto airship = transforms[0];

    PutBack(0);
    story.Then(MoveByY(airship, 40, 2).Linear());
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Seesaw>("Park.Seesaw");
  registry.Add<Swing>("Park.Swing");
  registry.Add<VendingMachine>("Park.VendingMachine");
  registry.Add<AmountDisplay>("Park.AmountDisplay");
  registry.Add<Bubble>("Park.Bubble");
  registry.Add<AirShip>("Park.AirShip");
  registry.Add<AirShipUp>("Park.AirShipUp");
}

}  // namespace Park
