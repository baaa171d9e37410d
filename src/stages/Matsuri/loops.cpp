#include "stages/Matsuri/stage.h"

namespace Matsuri {
namespace {

/// A rocket goes up and bursts in each digit's colour.
class Fireworks final : public ClueLoop {
 public:
  Fireworks() : ClueLoop({.rest = 3.5f}) {}

  void Describe(Fields& fields) override {
    ClueLoop::Describe(fields);
    fields("_gravity", _gravity);
  }

 private:
  void BeforeDigits(Sequence&) override {
    float& gravity = particles[1]->gravity;

    if (ShowingOf(Object()) == Showing::InHintTile) _gravity = std::exchange(gravity, 0.01f);
    if (ShowingOf(Object()) == Showing::InHintZoom) gravity = _gravity;
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto rocket = particles[0], burst = particles[1];
    const Color color = colors[digit];

    story.Do([=] { rocket->startColor = burst->startColor = color; }).Play(ses[0]).Play(rocket);
    story.Wait(2).Play(ses[1]).Do([=] { burst->trailColor = color; }).Wait(3.5f);
  }

  /// The scene's own value, which a hint's tile hands on to its zoomed copy.
  float _gravity = 0;
};

/// A puff of smoke drifts off along each digit's path.
class Smoke final : public ClueLoop {
 public:
  Smoke() : ClueLoop({.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override { Disperse(); }

  void ShowDigit(Sequence& story, int digit) override {
    const auto smoke = images[0];
    const auto puff = transforms[0];

    story.Then(FadeTo(smoke, 0.4f, 1));
    story.With(FollowPath(puff, paths[digit].path, pathDuration, PathShape::CatmullRom).Linear());
    story.Do([this] { Disperse(); });
  }

  void Disperse() const {
    images[0]->color = {0.4f, 0.4f, 0.4f, 0};
    PutBack(0);
  }
};

/// Four drums, each a picture at rest followed by one that is struck.
class Drums : public ClueLoop {
 protected:
  static constexpr int kDrums = 4;

  Drums() : ClueLoop({.rest = 1.5f}) {}

  /// Follows the beat's sound.
  void Strike(Sequence& story, const List<int>& drums, float hold) const {
    for (const int drum : drums) {
      story.With(FadeIn(Struck(drum), 0.5f)).With(FadeOut(AtRest(drum), 0.5f));
    }
    story.Wait(hold).Wait(0);  // The fades back join the empty wait, so they follow the hold.
    for (const int drum : drums) {
      story.With(FadeOut(Struck(drum), 0.5f)).With(FadeIn(AtRest(drum), 0.5f));
    }
  }

 private:
  void BeforeDigits(Sequence&) final {
    for (int drum = 0; drum < kDrums; ++drum) AtRest(drum)->color = kWhite;
  }

  Ref<Image> AtRest(int drum) const { return images[drum * 2]; }
  Ref<Image> Struck(int drum) const { return images[drum * 2 + 1]; }
};

/// Each digit's drum is beaten.
class Wadaiko final : public Drums {
  void ShowDigit(Sequence& story, int digit) override { Strike(story.Play(ses[0]), {digit}, 0.5f); }
};

/// Three drums are beaten together, and the one left out tells the digit.
class Wadaiko1 final : public Drums {
  void ShowDigit(Sequence& story, int digit) override {
    const List<int> beaten[kDrums] = {{0, 1, 3}, {0, 2, 3}, {0, 1, 2}, {1, 2, 3}};

    story.Play(ses[0]);
    if (digit < kDrums) Strike(story, beaten[digit], 0.65f);
  }
};

/// A paper fan waves.
class Uchiwa final : public AmbientLoop {
 public:
  Uchiwa() : AmbientLoop({.kind = Loop::Yoyo}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto waved = images[0];

    story.Then(FadeIn(waved, 0.5f));
  }
};

/// A firework goes up now and then behind the title.
class Title final : public AmbientLoop {
 public:
  Title() : AmbientLoop({.rest = 5.5f}) {}

 private:
  void Storyboard(Sequence& story) override { story.Play(particles[0]); }
};

/// A walker's legs on the clear scene: left foot, together, right foot, together.
class ClearMiniGame final : public AmbientLoop {
 public:
  ClearMiniGame() : AmbientLoop({.repeats = 1}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto together = images[0];

    for (int stride = 0; stride < 100; ++stride) {
      for (const auto& footForward : {images[1], images[2]}) {
        story.Then(FadeIn(footForward, 0)).With(FadeOut(together, 0.1f).Linear());
        story.Then(FadeIn(together, 0)).With(FadeOut(footForward, 0.1f).Linear());
      }
    }
  }
};

/// The walker crosses the clear scene and comes back, twice.
class ClearMiniGame1 final : public AmbientLoop {
 public:
  ClearMiniGame1() : AmbientLoop({.repeats = 1}) {}

 private:
  void WhenCreated() override {
    paths[0].path[0].y = paths[1].path[0].y = transforms[0]->Position().y;
  }

  void Storyboard(Sequence& story) override {
    const float facing = transforms[0]->scale.x;

    for (int trip = 0; trip < 2; ++trip) {
      WalkAndTurn(story, paths[0], -facing);
      WalkAndTurn(story, paths[1], facing);
    }
  }

  void WalkAndTurn(Sequence& story, const PathArray& way, float facing) const {
    const auto walker = transforms[0];

    story.Play(ses[0]);
    story.Then(FollowPath(walker, way.path, pathDuration, PathShape::CatmullRom).Linear());
    story.Then(ScaleToX(walker, facing, 0)).Wait(2.5f);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Fireworks>("Matsuri.Fireworks");
  registry.Add<Smoke>("Matsuri.Smoke");
  registry.Add<Wadaiko>("Matsuri.Wadaiko");
  registry.Add<Wadaiko1>("Matsuri.Wadaiko1");
  registry.Add<Uchiwa>("Matsuri.Uchiwa");
  registry.Add<Title>("Matsuri.Title");
  registry.Add<ClearMiniGame>("Matsuri.ClearMiniGame");
  registry.Add<ClearMiniGame1>("Matsuri.ClearMiniGame1");
}

}  // namespace Matsuri
