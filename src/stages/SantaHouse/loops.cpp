#include "stages/SantaHouse/stage.h"
#include "stages/twins/flaring_fire.h"

namespace SantaHouse {
namespace {

constexpr Cycle kUnhurried{.leadIn = 1, .rest = 1};

/// A picture for each digit lights up and goes out, to a chime cut short.
class Lights : public ClueLoop {
 protected:
  explicit Lights(float gap) : ClueLoop(kUnhurried), gap(gap) {}

 private:
  void ShowDigit(Sequence& story, int digit) final {
    const auto chime = ses[0];

    story.Do(SetVolume(chime, 1)).Play(chime).Launch(FadeVolumeTo(chime, 0, 0.5f).Linear());
    Flash(story, images[digit], {.in = 0.8f, .out = 0.8f}).Wait(gap);
  }

  /// After each digit.
  float gap;
};

/// The chair's parts light up in the answer's order.
class Chair final : public Lights {
 public:
  Chair() : Lights(0.1f) {}
};

/// The doll's parts light up in the answer's order, a little more slowly.
class Doll final : public Lights {
 public:
  Doll() : Lights(0.3f) {}
};

/// The fire flares up into one flame or the other for each digit.
class Fire final : public FlaringFire {
 public:
  Fire() : FlaringFire(kUnhurried) {}
};

/// For each digit its sled rides down the hill, bells ringing and snow flying.
class Sled final : public ClueLoop {
 public:
  Sled() : ClueLoop(kUnhurried) {}

 private:
  // The base may have recorded them already; entry d is transform d's either way.
  void WhenStarted() override { RecordStartPoses(); }

  // Only here: a sled that rides twice starts its second ride where its first one ended.
  void BeforeDigits(Sequence& /*story*/) override {
    LogInfo("SledAnim");
    for (const char character : Digits()) PutBack(DigitOf(character));
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto sled = transforms[digit];
    const auto snow = particles[digit];

    PlayDyingAway(story, ses[0], pathDuration).Play(snow);
    story.Then(FollowPath(sled, paths[0].path, pathDuration, PathShape::CatmullRom).Linear());
    story.Wait(1);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Chair>("SantaHouse.Chair");
  registry.Add<Doll>("SantaHouse.Doll");
  registry.Add<Fire>("SantaHouse.Fire");
  registry.Add<Sled>("SantaHouse.Sled");
}

}  // namespace SantaHouse
