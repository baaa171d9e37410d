#include "stages/YogaStudio/stage.h"

namespace YogaStudio {
namespace {

/// The dryer blows the answer: each digit shows its own picture and hums at its own loudness.
class Dryer final : public ClueLoop {
 public:
  Dryer() : ClueLoop({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto blowing = images[digit];
    const auto hum = ses[0];

    story.Do(SetVolume(hum, volumes[digit])).Play(hum).Then(FadeTo(blowing, 0.7f, 0.5f));
    story.Wait(1).Then(FadeOut(blowing, 0.5f)).Stop(hum).Wait(0.5f);
  }
};

/// Now and then someone works up a sweat, and it stays a long while.
class Sweat final : public AmbientLoop {
 public:
  Sweat() : AmbientLoop({.rest = 10}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto drops = images[0];

    story.Play(ses[0]).Then(FadeTo(drops, 0.6f, 0.5f)).Wait(100).Then(FadeOut(drops, 0.5f));
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Dryer>("YogaStudio.Dryer");
  registry.Add<Sweat>("YogaStudio.Sweat");
}

}  // namespace YogaStudio
