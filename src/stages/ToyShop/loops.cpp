#include "stages/ToyShop/stage.h"

namespace ToyShop {
namespace {

/// The toy train whistles for each digit, and a 0 or a 1 lights one of its two pairs of lamps.
class Train final : public ClueLoop {
 public:
  Train() : ClueLoop({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    story.Play(ses[0]);
    if (digit <= 1) {
      const auto outer = images[digit * 2], inner = images[digit * 2 + 1];
      story.Then(FadeIn(outer, 0.5f)).Then(FadeIn(inner, 0.5f)).Wait(0.5f);
      story.Then(FadeOut(inner, 0.5f)).Then(FadeOut(outer, 0.5f));
    }
    story.Wait(0.5f);
  }
};

/// Five stars rock to and fro all the time, and twinkle one after another.
class Star final : public AmbientLoop {
 public:
  Star() : AmbientLoop({.rest = 1.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    for (int star = 0; star < 5; ++star) {
      const auto glint = images[star];
      const auto body = transforms[star];

      Animate(RotateTo(body, 10, 0.5f).Easing(Ease::InOutSine).Repeat(kForever, Loop::Yoyo));
      story.Play(ses[0]).Then(FadeIn(glint, 0.5f)).With(ScaleTo(body, 1, 0.7f));
      story.Wait(0.8f).Then(FadeOut(glint, 0.5f)).Wait(0.5f);
    }
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Train>("ToyShop.Train");
  registry.Add<Star>("ToyShop.Star");
}

}  // namespace ToyShop
