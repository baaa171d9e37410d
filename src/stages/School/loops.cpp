#include <initializer_list>
#include <utility>

#include "stages/School/stage.h"

namespace School {
namespace {

/// For each digit its own ball is thrown from the first ball's place, spinning as it flies.
class Ball final : public ClueLoop {
 public:
  Ball() : ClueLoop({.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override {
    for (const auto& ball : transforms) ball->SetPosition(startPositions[0]);
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto ball = images[digit];
    const auto flight = transforms[digit];
    const Vec2 throwingPlace = startPositions[0];

    story.Do([flight, throwingPlace] { flight->SetPosition(throwingPlace); })
        .Do(Tint({ball}, kWhite));
    story.Then(FollowPath(flight, paths[0].path, 3, PathShape::CatmullRom));
    story.With(SpinTo(flight, -1620, 3.4f));
  }
};

/// For each digit its own goldfish leaps out of the water.
class Goldfish final : public ClueLoop {
 public:
  Goldfish() : ClueLoop({.leadIn = 1, .rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto fish = transforms[digit];
    const auto splash = images[0];

    story.Do([this] { PutAllBack(); }).Play(ses[0]);
    story.Then(MoveByY(fish, 110, 0.8f).Linear()).With(FadeTo(splash, 0.5f, 0.8f).Linear());
    story.Wait(0.4f).Then(FadeOut(splash, 0.8f)).Do([this, digit] { PutBack(digit); }).Wait(0.6f);
  }

  void PutAllBack() const {
    for (int fish = 0; fish < transforms.Count(); ++fish) PutBack(fish);
  }
};

/// A signal sounds over and over; what it spells is in the sound.
class Morse final : public AmbientLoop {
 public:
  Morse() : AmbientLoop({.rest = 1.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto signal = images[0];

    Animate(FadeOut(signal, 0));
    Flash(story.Play(ses[0]), signal, {.in = 0.5f, .hold = 4, .out = 0.5f});
  }
};

/// A black note floats up for each digit: large for a 0, small for a 1. Others keep the size the
/// note was left at, and each note ends with a little swell as it fades.
class MusicNote final : public ClueLoop {
 public:
  MusicNote() : ClueLoop({.leadIn = 1, .rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto ink = images[0];
    const auto note = transforms[0];

    story.Do(Tint({ink}, kBlack.WithAlpha(0))).Do([this] { PutBack(0); }).Play(ses[0]);
    if (digit <= 1) {
      const float size = digit == 0 ? 1.2f : 0.8f;
      story.Do([note, size] { note->scale = {size, size}; });
    }
    story.Then(FollowPath(note, paths[0].path, 4, PathShape::CatmullRom));
    story.With(FadeIn(ink, 1.5f).Easing(Ease::InQuad));
    story.Do([this, note, ink] {
      Animate(ScaleTo(note, note->scale * 0.9f, 0.05f));
      Animate(ScaleTo(note, note->scale * 1.2f, 0.05f));
      Animate(FadeOut(ink, 0.6f));
    });
    story.Wait(0.6f);
  }
};

/// A dial that sound 0 accompanies as it is turned, three seconds a turn, to one angle after
/// another.
class Dial : public AmbientLoop {
 protected:
  using AmbientLoop::AmbientLoop;

  void TurnThrough(Sequence& story, std::initializer_list<float> angles) const {
    const auto dial = transforms[0];

    bool first = true;
    for (const float angle : angles) {
      if (!std::exchange(first, false)) story.Wait(0.6f);
      story.Play(ses[0]).Then(SpinTo(dial, angle, 3));
    }
  }
};

/// The dial is set back where it was found, and turned five times.
class Rota final : public Dial {
 public:
  Rota() : Dial({.rest = 1.2f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto dial = transforms[0];
    const float found = dial->rotation;

    story.Do([dial, found] { dial->rotation = found; }).Wait(0.8f);
    TurnThrough(story, {-450, -150, -270, -330, -360});
  }
};

/// The dial is set to zero once, and turned six times.
class Rota1 final : public Dial {
 public:
  Rota1() : Dial({.rest = 1.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    transforms[0]->rotation = 0;
    TurnThrough(story, {-450, -150, -270, -390, -210, -180});
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Ball>("School.Ball");
  registry.Add<Goldfish>("School.Goldfish");
  registry.Add<Morse>("School.Morse");
  registry.Add<MusicNote>("School.MusicNote");
  registry.Add<Rota>("School.Rota");
  registry.Add<Rota1>("School.Rota1");
}

}  // namespace School
