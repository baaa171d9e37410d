#include "actions/particle_animation.h"
#include "stages/BeachHouse/stage.h"

namespace BeachHouse {
namespace {

constexpr Cycle kUnhurried{.leadIn = 1, .rest = 1};

/// The fan's blades spin in a blur.
class Fan final : public AmbientLoop {
  void Storyboard(Sequence& story) override {
    const auto blades = images[0], blur = images[1];

    story.Then(FadeIn(blades, 0.1f).Linear()).Then(FadeIn(blur, 0.1f).Linear());
    story.Then(FadeOut(blur, 0.1f).Linear()).With(FadeOut(blades, 0.1f).Linear());
  }
};

/// A picture that comes and goes in the hint screen, and nowhere else.
class HintPicture : public AmbientLoop {
 protected:
  enum class Hidden { EachCycle, Once };

  explicit HintPicture(Hidden hidden) : hidden(hidden) {}

 private:
  void Storyboard(Sequence& story) final {
    const auto picture = canvasGroups[0];

    if (hidden == Hidden::Once) picture->alpha = 0;
    if (hidden == Hidden::EachCycle) story.Do(SetAlpha(picture, 0));
    story.Wait(1).Then(FadeIn(picture, 1)).Wait(2).Then(FadeOut(picture, 1));
  }

  Hidden hidden;
};

/// A picture drawn over the hint's copy of view 2101.
class Hint2101 final : public HintPicture {
 public:
  Hint2101() : HintPicture(Hidden::EachCycle) {}
};

/// A duck drawn over the hint's copy of its view.
class HintDuck final : public HintPicture {
 public:
  HintDuck() : HintPicture(Hidden::Once) {}
};

/// The sea otter bobs up once more than each digit.
class SeaOtter final : public ClueLoop {
 public:
  SeaOtter() : ClueLoop(kUnhurried) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto otter = images[0];

    for (int bob = 0; bob <= digit; ++bob) {
      Flash(story.Play(ses[0]), otter, {.in = 0.15f, .out = 0.15f});
    }
    story.Wait(0.7f);
  }
};

/// The left shell opens and shuts for a 0, the right one for a 1.
class Shell final : public ClueLoop {
 public:
  Shell() : ClueLoop(kUnhurried) {}

 private:
  void BeforeDigits(Sequence&) override { images[0]->color = images[1]->color = kWhite; }

  void ShowDigit(Sequence& story, int digit) override {
    const auto shut = images[digit], open = images[digit + 2];

    story.Play(ses[0]).Then(FadeOut(shut, 0.8f)).With(FadeIn(open, 0.8f));
    story.Wait(0.6f).Then(FadeIn(shut, 0.8f)).With(FadeOut(open, 0.8f)).Wait(0.2f);
  }
};

/// The whale spouts high for a 0, middling for a 1 and low for a 2.
class Whale final : public ClueLoop {
 public:
  Whale() : ClueLoop({.leadIn = 1.1f, .rest = 1}) {}

 private:
  /// The spout is weighted to fit the copy of the view that it is shown in.
  void BeforeDigits(Sequence&) override {
    const auto spout = particles[0];

    switch (ShowingOf(Object())) {
      case Showing::InSideMenu:
        spout->gravity = 0.8f;
        break;
      case Showing::InHintTile:
        spout->gravity = 0.3f;
        break;
      case Showing::InHintZoom:
        spout->gravity = 0.9f;
        break;
      case Showing::InGame:
        break;
    }
  }

  void ShowDigit(Sequence& story, int digit) override {
    static constexpr float kSpeeds[] = {11, 8, 4};
    const auto spout = particles[0];
    const auto blow = ses[0];

    // Started after the last blow's fade, so it is the one that holds.
    story.Launch(FadeVolumeTo(blow, 1, 0));
    if (digit < std::ssize(kSpeeds)) {
      story.Do([spout, speed = kSpeeds[digit]] { spout->startSpeed = speed; });
    }
    story.Play(blow).Play(spout).Wait(2).Launch(FadeVolumeTo(blow, 0, 2)).Wait(2);
  }
};

/// The whale's spout beats out the answer once each time its view is shown. Its base does it all.
class WhaleParticle final : public ParticleAnimation {};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Fan>("BeachHouse.Fan");
  registry.Add<Hint2101>("BeachHouse.Hint2101");
  registry.Add<HintDuck>("BeachHouse.HintDuck");
  registry.Add<SeaOtter>("BeachHouse.SeaOtter");
  registry.Add<Shell>("BeachHouse.Shell");
  registry.Add<Whale>("BeachHouse.Whale");
  registry.Add<WhaleParticle>("BeachHouse.WhaleParticle");
}

}  // namespace BeachHouse
