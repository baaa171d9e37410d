#include "stages/Pool/stage.h"

namespace Pool {
namespace {

/// Water that runs for two seconds a digit, and drains for two more.
class Bursts : public ClueLoop {
 protected:
  explicit Bursts(std::string_view digits = {}) : ClueLoop(digits, {.rest = 1}) {}

  virtual Cue TurnOn(int digit) = 0;

 private:
  void ShowDigit(Sequence& story, int digit) final {
    story.Play(ses[0]).Do(TurnOn(digit)).Wait(2);
    story.Do(StopAll(particles)).Wait(1).Stop(ses[0]).Wait(1);
  }
};

/// The fountain rises low, middling or high.
class Fountain final : public Bursts {
  struct Jet {
    float speed;
    float lifetime;
  };

  void BeforeDigits(Sequence&) override {
    FitParticlesToHint(Object(), particles, {.scale = 0.15f}, {.scale = 0.25f});
  }

  Cue TurnOn(int digit) override {
    static constexpr Jet kFull[] = {{15, 0.8f}, {23, 1}, {29, 1.3f}};
    static constexpr Jet kInTile[] = {{15, 0.5f}, {23, 0.7f}, {29, 1}};
    static constexpr Jet kInSideMenu[] = {{10, 0.65f}, {18, 0.85f}, {23, 1.15f}};
    if (digit >= std::ssize(kFull)) return {};

    Jet jet = kFull[digit];
    if (ShowingOf(Object()) == Showing::InHintTile) jet = kInTile[digit];
    if (ShowingOf(Object()) == Showing::InSideMenu) jet = kInSideMenu[digit];
    return [this, jet] {
      for (const auto& water : particles) {
        water->startSpeed = jet.speed;
        water->startLifetime = jet.lifetime;
        water->Play();
      }
    };
  }
};

/// As many showers run as the digit says: the middle one, the outer two, or all three. Any other
/// digit only sounds.
class Shower final : public Bursts {
 public:
  Shower() : Bursts("2313") {}

 private:
  Cue TurnOn(int digit) override {
    const auto left = particles[0], middle = particles[1], right = particles[2];

    if (digit == 1) return PlayAll({middle});
    if (digit == 2) return PlayAll({left, right});
    if (digit == 3) return PlayAll({left, middle, right});
    return {};
  }
};

/// The showers run one at a time.
class Shower1 final : public Bursts {
  Cue TurnOn(int digit) override { return PlayAll({particles[digit]}); }
};

/// Mushroom-shaped spouts.
class Spouts : public ClueLoop {
 protected:
  using ClueLoop::ClueLoop;

  void BeforeDigits(Sequence&) override {
    FitParticlesToHint(Object(), particles, {.scale = 0.18f, .lifetime = 1.1f},
                       {.scale = 0.3f, .lifetime = 2});
  }
};

/// All the spouts run, and one at a time runs dry for a moment.
class Mushroom final : public Spouts {
 public:
  Mushroom() : Spouts("20110", {.rest = 1}) {}

 private:
  void BeforeDigits(Sequence& story) override {
    Spouts::BeforeDigits(story);
    story.Do(PlayAll(particles)).Wait(1);
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto spout = particles[digit];

    story.Stop(spout).Wait(2).Play(spout).Wait(2);
  }
};

/// One spout at a time gushes.
class Mushroom1 final : public Spouts {
 public:
  Mushroom1() : Spouts({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto spout = particles[digit];

    story.Play(ses[0]).Play(spout).Wait(2.5f).Stop(ses[0]);
  }
};

/// The spouts' steady splashing.
class MushroomSE final : public AmbientLoop {
  void Storyboard(Sequence& story) override { story.Do(KeepHumming(ses[0])); }
};

/// For each digit a rider comes down one of four lanes and lands with a splash.
class WaterSlider final : public ClueLoop {
 public:
  WaterSlider() : ClueLoop({.rest = 1}) {}

 private:
  void BeforeDigits(Sequence&) override {
    FitParticlesToHint(Object(), particles, {.scale = 0.4f}, {.scale = 0.7f});
  }

  void ShowDigit(Sequence& story, int digit) override {
    static constexpr int kLaneOfDigit[] = {1, 3, 2, 0};

    story.Play(ses[0]).Wait(0.5f);
    if (digit < std::ssize(kLaneOfDigit)) Ride(story, kLaneOfDigit[digit]);
  }

  void Ride(Sequence& story, int lane) const {
    const auto atTop = images[lane * 3], halfway = images[lane * 3 + 1];
    const auto inPool = images[lane * 3 + 2];
    const auto splash = particles[lane];

    story.Then(FadeIn(atTop, 0.3f).Linear()).Then(FadeIn(halfway, 0.3f).Linear());
    story.Play(ses[1]).Play(splash).Then(FadeIn(inPool, 0.3f).Linear());
    story.Launch(FadeOut(atTop, 0)).Launch(FadeOut(halfway, 0));
    story.Wait(0.5f).Then(FadeOut(inPool, 0.5f));
  }
};

/// The windmill turns once anticlockwise for a 0 and once clockwise for a 1.
class Windmill final : public ClueLoop {
 public:
  Windmill() : ClueLoop({.rest = 1}) {}

 private:
  void BeforeDigits(Sequence&) override { Animate(RotateTo(transforms[0], 0, 0)); }

  void ShowDigit(Sequence& story, int digit) override {
    const auto sails = transforms[0];
    const auto wind = ses[0];

    if (digit <= 1) {
      PlayDyingAway(story, wind, 1).Then(RotateBy(sails, digit == 0 ? 360 : -360, 1).Linear());
      story.Stop(wind);
    }
    story.Do(SetVolume(wind, 1)).Wait(0.5f);
  }
};

/// The sleeper snores: softly for a 0, loudly for a 1.
class Zzz final : public ClueLoop {
 public:
  Zzz() : ClueLoop({.rest = 1}) {}

 private:
  void BeforeDigits(Sequence&) override { transforms[0]->scale = {}; }

  void ShowDigit(Sequence& story, int digit) override {
    if (digit > 1) return;
    const auto snore = transforms[0];

    story.Play(ses[0]).Then(ScaleTo(snore, digit == 0 ? 0.5f : 1.25f, 1).Easing(Ease::OutCubic));
    story.Then(ScaleTo(snore, 0, 1)).Wait(0.3f).Stop(ses[0]);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Fountain>("Pool.Fountain");
  registry.Add<Shower>("Pool.Shower");
  registry.Add<Shower1>("Pool.Shower1");
  registry.Add<Mushroom>("Pool.Mushroom");
  registry.Add<Mushroom1>("Pool.Mushroom1");
  registry.Add<MushroomSE>("Pool.MushroomSE");
  registry.Add<WaterSlider>("Pool.WaterSlider");
  registry.Add<Windmill>("Pool.Windmill");
  registry.Add<Zzz>("Pool.Zzz");
}

}  // namespace Pool
