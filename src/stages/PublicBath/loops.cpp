#include "engine/tween/tweens.h"
#include "stages/PublicBath/stage.h"

namespace PublicBath {
namespace {

/// A burst of one of its particle systems for each digit, to a sound that dies away.
class Bursts : public ClueLoop {
 protected:
  struct Beat {
    /// Of the sound, for digit 0 and for any other.
    float zeroVolume;
    float fade;
    float length;
  };

  explicit Bursts(Beat beat) : ClueLoop({.leadIn = 1, .rest = 1}), beat(beat) {}

 private:
  void ShowDigit(Sequence& story, int digit) final {
    const float volume = digit == 0 ? beat.zeroVolume : 1;

    PlayDyingAway(story, ses[0], beat.fade, volume, Ease::Linear).Play(particles[digit]);
    story.Wait(beat.length);
  }

  Beat beat;
};

/// The bath bubbles up in one place for each digit.
class Bath final : public Bursts {
 public:
  Bath() : Bursts({.zeroVolume = 1, .fade = 1, .length = 2}) {}
};

/// The dryer blows: softly for a 0, hard for any other digit.
class Dryer final : public Bursts {
 public:
  Dryer() : Bursts({.zeroVolume = 0.4f, .fade = 2, .length = 2.3f}) {}
};

/// A drop swells and falls for a 0; for any other digit two do.
class Drop final : public ClueLoop {
 public:
  Drop() : ClueLoop({.leadIn = 1.1f, .rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto first = images[0], second = images[1];
    const auto firstFall = transforms[0], secondFall = transforms[1];

    story.Do([this] {
      PutBackAndRescale(0);
      PutBackAndRescale(1);
    });
    story.Then(ScaleTo(firstFall, 2.5f, 1.3f).Linear()).With(FadeTo(first, 0.3f, 1));
    if (digit == 0) {
      story.Then(MoveToY(firstFall, -270, 0.4f).Linear()).With(FadeOut(first, 0.2f).After(0.2f));
    } else {
      story.With(ScaleTo(secondFall, 3, 1.3f)).With(FadeTo(second, 0.3f, 1));
      story.Then(MoveToY(firstFall, -270, 0.5f).Linear());
      story.With(MoveToY(secondFall, -270, 0.4f).Linear());
      story.With(FadeOut(first, 0.3f).After(0.2f)).With(FadeOut(second, 0.3f));
    }
    story.Play(ses[0]).Wait(0.5f);
  }
};

/// The fans whir: their three pictures flicker, and their hum goes on and on.
class Fan final : public AmbientLoop {
  // Fewer tweens are kept ready from here on.
  void WhenStarted() override {
    AmbientLoop::WhenStarted();
    TheWorld().AllTweens().SetCapacity(500, 125);
  }

  void Storyboard(Sequence& story) override {
    const auto first = images[0], second = images[1], third = images[2];

    for (const auto& picture : images) picture->color = kClearWhite;
    story.Do(KeepHumming(ses[0]));
    for (const float alpha : {1, 0}) {
      story.Then(FadeTo(first, alpha, 0.05f).Linear());
      story.With(FadeTo(second, alpha, 0.05f).Linear()).With(FadeTo(third, alpha, 0.05f).Linear());
    }
  }
};

/// One panel fades in and out for each digit.
class Fan_1 final : public ClueLoop {
 public:
  Fan_1() : ClueLoop({.leadIn = 0.7f, .rest = 1}) {}

 private:
  void BeforeDigits(Sequence&) override {
    for (const auto& panel : canvasGroups) panel->alpha = 0;
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto panel = canvasGroups[digit];

    story.Then(FadeIn(panel, 1).Linear()).Wait(1).Then(FadeOut(panel, 1).Linear()).Wait(0.8f);
  }
};

/// Three notes rise from the same spot and float off along their own paths.
class MusicNote final : public AmbientLoop {
 public:
  MusicNote() : AmbientLoop({.leadIn = 1, .rest = 1}) {}

 private:
  void Storyboard(Sequence& story) override {
    constexpr int kNotes = 3;

    story.Do([this] {
      for (int note = 0; note < kNotes; ++note) transforms[note]->SetPosition(startPositions[0]);
    });
    story.Play(ses[0]);
    for (int note = 0; note < kNotes; ++note) {
      story.With(FadeIn(images[note], 1));
      story.With(FollowPath(transforms[note], paths[note].path, pathDuration, PathShape::Straight));
    }
    story.Wait(1.1f);
    story.Then(FadeOut(images[0], 1).Linear());
    for (int note = 1; note < kNotes; ++note) story.With(FadeOut(images[note], 1).Linear());
  }
};

/// A bead of sweat slides down for each digit.
class Sweat final : public ClueLoop {
 public:
  Sweat() : ClueLoop({.leadIn = 0.7f, .rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto bead = images[digit];
    const auto slide = transforms[digit];

    story.Then(FadeTo(bead, 0.4f, 1));
    story.Then(MoveByY(slide, -30, 1)).With(FadeOut(bead, 1).After(0.5f));
    story.Then(MoveByY(slide, 30, 0.1f)).Wait(0.8f);
  }
};

/// The timer's dial goes round once a minute.
class Timer final : public AmbientLoop {
  void Storyboard(Sequence& story) override {
    const auto dial = transforms[0];

    story.Then(SpinTo(dial, -360, 60).Linear());
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Bath>("PublicBath.Bath");
  registry.Add<Dryer>("PublicBath.Dryer");
  registry.Add<Drop>("PublicBath.Drop");
  registry.Add<Fan>("PublicBath.Fan");
  registry.Add<Fan_1>("PublicBath.Fan_1");
  registry.Add<MusicNote>("PublicBath.MusicNote");
  registry.Add<Sweat>("PublicBath.Sweat");
  registry.Add<Timer>("PublicBath.Timer");
}

}  // namespace PublicBath
