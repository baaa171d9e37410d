#include "engine/particles/particle_system.h"
#include "stages/SuiteRoom/stage.h"

namespace SuiteRoom {
namespace {

/// Bubbles rise in the bath where each digit's spot lights up.
class Bath final : public ClueLoop {
 public:
  Bath() : ClueLoop({.leadIn = 1, .rest = 1}) {}

 private:
  // A copy's steam is thinned or thickened to look the same at its size.
  void BeforeDigits(Sequence&) override {
    const auto steam = particles[0];

    switch (ShowingOf(Object())) {
      case Showing::InSideMenu:
        steam->rate = 100;
        break;
      case Showing::InHintTile:
        steam->rate = 20;
        break;
      case Showing::InHintZoom:
        steam->rate = 100;
        break;
      case Showing::InGame:
        break;
    }
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto spot = images[digit];

    story.Play(ses[0]).Then(FadeIn(spot, 0.6f));
    story.Wait(0.1f).Then(FadeOut(spot, 0.8f)).Wait(0.1f);
  }
};

/// All the lamps are lit, and each digit's lamp goes out and on again with a click.
class Light final : public ClueLoop {
 public:
  Light() : ClueLoop({}) {}

 private:
  // The flags would otherwise show and hide the lamps as they please.
  void BeforeDigits(Sequence& story) override {
    story.Do([this] { DisableSupplementsManager(); }).Do(Tint(images, kWhite)).Wait(1);
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto lamp = images[digit];

    PlayDyingAway(story, ses[0], 2, 1, Ease::Linear);
    story.Then(FadeOut(lamp, 0.8f)).Then(FadeIn(lamp, 0.8f)).Wait(0.1f);
  }

  void AfterDigits(Sequence& story) override {
    story.Wait(1).Do([this] { EnableSupplementsManager(); });
  }
};

/// A row of lamps lights up one after another in a fixed order.
class Light_1 final : public ClueLoop {
 public:
  Light_1() : ClueLoop("034125876", {.leadIn = 1, .rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto lamp = images[digit];

    story.Then(FadeIn(lamp, 0.8f)).Then(FadeOut(lamp, 0.8f)).Wait(0.5f);
  }
};

/// A note floats up in each digit's colour, taking the one way and the other by turns.
class MusicNote final : public ClueLoop {
 public:
  MusicNote() : ClueLoop({.leadIn = 1, .rest = 1}) {}

 private:
  // Where the note stands as the loop is made is kept as well, but every flight starts from where
  // the scene put it.
  void BeforeDigits(Sequence&) override {
    place = 0;
    startPositions.push_back(transforms[0]->Position());
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto note = images[0];
    const auto flight = transforms[0];
    const auto& path = paths[place++ % 2].path;

    story.Do(Tint({note}, colors[digit])).Do([this, flight] {
      PutBackAndRescale(0);
      flight->rotation = flight->Parent() ? -flight->Parent()->WorldRotation() : 0;
    });
    story.Play(ses[0]);
    story.Then(FollowPath(flight, path, pathDuration, PathShape::CatmullRom))
        .With(FadeIn(note, 1.5f).Easing(Ease::InQuad));
    // The fade that runs by itself sees the note out even if the view is left as it goes.
    story.Launch(FadeOut(note, 0.6f)).Then(FadeOut(note, 0.6f)).Wait(0.6f);
  }

  /// Of the digit within the answer.
  int place = 0;
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Bath>("SuiteRoom.Bath");
  registry.Add<Light>("SuiteRoom.Light");
  registry.Add<Light_1>("SuiteRoom.Light_1");
  registry.Add<MusicNote>("SuiteRoom.MusicNote");
}

}  // namespace SuiteRoom
