#include "stages/SteakHouse/stage.h"

namespace SteakHouse {
namespace {

/// Each digit sets off its own burst, with a sound.
class Bursts : public ClueLoop {
 protected:
  struct Beat {
    /// How long the sound takes to die away from full volume; none lets it play out.
    float dyingAway = 0;
    float gap = 0;
    float rest = 0;
  };

  explicit Bursts(Beat beat) : ClueLoop({.rest = beat.rest}), beat(beat) {}

 private:
  void ShowDigit(Sequence& story, int digit) final {
    const auto sound = ses[0];
    const auto burst = particles[digit];

    if (beat.dyingAway > 0) {
      story.Do(SetVolume(sound, 1)).Play(sound);
      story.Launch(FadeVolumeTo(sound, 0, beat.dyingAway).Linear());
    } else {
      story.Play(sound);
    }
    story.Play(burst).Wait(beat.gap);
  }

  Beat beat;
};

/// The air conditioner blows its answer, one gust a digit.
class AirCon final : public Bursts {
 public:
  AirCon() : Bursts({.dyingAway = 2, .gap = 3, .rest = 1.5f}) {}
};

/// The drink bar pours its answer, one drink a digit.
class DrinkBar final : public Bursts {
 public:
  DrinkBar() : Bursts({.dyingAway = 1, .gap = 1.5f, .rest = 1.5f}) {}
};

/// The steam locomotive puffs its answer, one cloud of smoke a digit.
class SL final : public Bursts {
 public:
  SL() : Bursts({.gap = 3, .rest = 3}) {}
};

/// The clock's hand spins round, more than a full turn, to each hour in turn, and back to twelve.
class Clock final : public ClueLoop {
 public:
  Clock() : ClueLoop("4758", {.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto hand = transforms[0];

    story.Play(ses[0]).Then(SpinTo(hand, -(30.f * digit + 360), 2)).Wait(0.5f);
  }

  void AfterDigits(Sequence& story) override {
    const auto hand = transforms[0];

    story.Play(ses[0]).Then(SpinTo(hand, 0, 1));
  }
};

/// The elevator's floor lamp walks from floor to floor, and ends on the ground floor again.
class Elevator final : public ClueLoop {
 public:
  Elevator() : ClueLoop("453120", {.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override {
    lit = 0;
    images[lit]->color = kWhite;
  }

  void ShowDigit(Sequence& story, int digit) override {
    story.Then(FadeIn(images[digit], 0.2f)).With(FadeOut(images[lit], 0.2f)).Wait(1.5f);
    lit = digit;
  }

  /// While the storyboard is written.
  int lit = 0;
};

/// A row of lamps goes dark one at a time, each with a click.
class Light final : public ClueLoop {
 public:
  Light() : ClueLoop("04312", {}) {}

 private:
  void BeforeDigits(Sequence& story) override {
    for (const auto& lamp : images) lamp->color = kWhite;
    story.Do([this] { DisableSupplementsManager(); });
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto lamp = images[digit];

    PlayDyingAway(story, ses[0], 0.9f).Then(FadeOut(lamp, 0.2f));
    story.Wait(0.5f).Then(FadeIn(lamp, 0.2f)).Wait(1);
  }

  void AfterDigits(Sequence& story) override {
    story.Wait(1.5f).Do([this] { EnableSupplementsManager(); });
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<AirCon>("SteakHouse.AirCon");
  registry.Add<DrinkBar>("SteakHouse.DrinkBar");
  registry.Add<SL>("SteakHouse.SL");
  registry.Add<Clock>("SteakHouse.Clock");
  registry.Add<Elevator>("SteakHouse.Elevator");
  registry.Add<Light>("SteakHouse.Light");
}

}  // namespace SteakHouse
