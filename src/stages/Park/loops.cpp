#include "stages/Park/stage.h"

namespace Park {
namespace {

constexpr Cycle kUnhurried{.leadIn = 1, .rest = 1};

/// The seesaw creaks down on one side for a 0 and on the other for a 1.
class Seesaw final : public ClueLoop {
 public:
  Seesaw() : ClueLoop({.leadIn = 1, .repeats = 100}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    if (digit > 1) return;
    const auto tipped = images[digit];
    const float seconds = digit == 0 ? 1 : 1.2f;

    story.Wait(0.3f).Play(ses[0]).Then(FadeIn(tipped, seconds)).Wait(0.1f);
    story.Then(FadeOut(tipped, seconds).Easing(Ease::InQuad)).Stop(ses[0]);
  }
};

/// The first swing goes to and fro for a 0, the second for any other digit.
class Swing final : public ClueLoop {
 public:
  Swing() : ClueLoop(kUnhurried) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const bool first = digit == 0;
    const auto forward = images[first ? 0 : 2], back = images[first ? 1 : 3];
    const float pause = first ? 0.2f : 0.3f;

    story.Play(ses[0]).Then(FadeIn(forward, 1)).With(FadeOut(back, 1));
    if (first) SettleSecond(story);
    story.Wait(pause).Play(ses[0]).Then(FadeIn(back, 1)).With(FadeOut(forward, 1)).Wait(pause);
  }

  void AfterDigits(Sequence& story) override {
    SettleSecond(story.Then(FadeOut(images[0], 1)).With(FadeOut(images[1], 1)));
  }

  void SettleSecond(Sequence& story) const {
    story.With(FadeOut(images[2], 1)).With(FadeOut(images[3], 1));
  }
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
