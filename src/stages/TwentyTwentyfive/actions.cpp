#include "stages/TwentyTwentyfive/stage.h"

namespace TwentyTwentyfive {
namespace {

/// The pressed wooden drum lights up, and flashes as it is struck.
class InputMokugyo final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    const auto drum = images[press.position * 2], strike = images[press.position * 2 + 1];

    story.Then(FadeIn(drum, 0.3f)).Do(press.Play(ses[0]));
    story.Then(FadeIn(strike, 0.2f)).Then(FadeOut(strike, 0.3f)).Then(FadeOut(drum, 0.3f));
  }
};

}  // namespace

void AddActions(Registry& registry) { registry.Add<InputMokugyo>("TwentyTwentyfive.InputMokugyo"); }

}  // namespace TwentyTwentyfive
