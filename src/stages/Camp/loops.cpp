#include "engine/particles/particle_system.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"
#include "stages/Camp/stage.h"
#include "stages/twins/smoke_puffs.h"

namespace Camp {
namespace {

/// Each digit's rice pot lifts a little, rattles five times and settles.
class Hagama final : public ClueLoop {
 public:
  Hagama() : ClueLoop({.rest = 1.5f}) {}

  void Describe(Fields& fields) override {
    ClueLoop::Describe(fields);
    fields("angle", angle);
  }

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto pot = transforms[digit];

    story.Then(MoveByY(pot, 8, 0.05f));
    for (int rattle = 0; rattle < 5; ++rattle) {
      story.Play(ses[0]).Then(RotateLocallyTo(pot, angle, 0.12f));
      story.Then(RotateLocallyTo(pot, -angle, 0.12f));
    }
    story.Then(RotateLocallyTo(pot, 0, 0.1f)).Then(MoveByY(pot, -8, 0.05f)).Wait(0.5f);
  }

  /// How far the pot tips each way as it rattles, in degrees.
  float angle = 0;
};

/// Steam rises from each digit's stone in the sauna.
class Sauna final : public SmokePuffs {};

/// After a sizzle, each digit's spot lets off a short burst of steam. It gives away the answer of
/// the pattern on its puzzle, or else of the ordered presses there.
class Totonoi final : public HintFittedClue {
 public:
  Totonoi() : HintFittedClue({.rest = 1.5f}) {}

 private:
  std::string Digits() const override {
    if (const auto pattern = refObj->Get<Pattern>()) return pattern->answer;
    if (const auto order = refObj->Get<Order>()) return order->answer;
    return "";
  }

  void BeforeDigits(Sequence& story) override { story.Play(ses[0]).Wait(0.2f); }

  void ShowDigit(Sequence& story, int digit) override {
    const auto steam = particles[digit];

    story.Play(steam).Wait(0.5f).Stop(steam).Wait(0.5f);
  }
};

/// Someone winks once for a 0, twice for a 1 and so on.
class Wink final : public ClueLoop {
 public:
  Wink() : ClueLoop({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto eye = images[0];

    for (int wink = 0; wink <= digit; ++wink) {
      story.Then(FadeIn(eye, 0.4f)).Then(FadeOut(eye, 0.3f));
    }
    story.Wait(0.8f);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Hagama>("Camp.Hagama");
  registry.Add<Sauna>("Camp.Sauna").Offers("AdjustParticle", &HintFittedClue::AdjustParticle);
  registry.Add<Totonoi>("Camp.Totonoi").Offers("AdjustParticle", &HintFittedClue::AdjustParticle);
  registry.Add<Wink>("Camp.Wink");
}

}  // namespace Camp
