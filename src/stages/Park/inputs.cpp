#include "stages/Park/stage.h"
#include "stages/twins/hoop_shot.h"

namespace Park {
namespace {

/// The pressed slot turns over, by way of its blank side, to its next mark.
class InputOX final : public SwitchFeedback {
  void Storyboard(Sequence& story, int slot, int state) override {
    const auto mark = images[slot], turning = animImages[slot];

    story.Play(ses[0]).Then(FadeOut(mark, 0.5f)).With(FadeIn(turning, 0.5f));
    story.Do(SetSprite(mark, spriteArray[slot].sprites[state]));
    story.Then(FadeIn(mark, 0.5f)).With(FadeOut(turning, 0.5f));
  }
};

/// The ball flies off to one of the court's two hoops.
class InputBasketBall final : public HoopShot {
 public:
  InputBasketBall() : HoopShot({.rightHoop = {103, 259}, .ballScaleAtHoop = 0.6f}) {}
};

}  // namespace

void AddInputs(Registry& registry) {
  registry.Add<InputOX>("Park.InputOX");
  registry.Add<InputBasketBall>("Park.InputBasketBall");
}

}  // namespace Park
