#include "stages/Tsukimi/stage.h"

namespace Tsukimi {
namespace {

/// A wisp of smoke drifts along each digit's path, a short one for a 0, and thins away.
class Smoke final : public ClueLoop {
 public:
  Smoke() : ClueLoop({.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override {
    images[0]->color = {0.4f, 0.4f, 0.4f, 0};
    PutBack(0);
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto smoke = images[0];
    const auto wisp = transforms[0];

    pathDuration = digit == 0 ? 1 : 1.5f;
    story.Then(FadeTo(smoke, 0.8f, 1));
    story.With(FollowPath(wisp, paths[digit].path, pathDuration, PathShape::CatmullRom).Linear());
    story.Wait(0.1f).Then(FadeOut(smoke, 0.5f)).Do([this] { PutBack(0); }).Wait(0.5f);
  }
};

}  // namespace

void AddLoops(Registry& registry) { registry.Add<Smoke>("Tsukimi.Smoke"); }

}  // namespace Tsukimi
