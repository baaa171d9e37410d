#include "stages/TwentyTwentyfive/stage.h"

namespace TwentyTwentyfive {
namespace {

/// Two pictures of the temple come up, a close-up takes their place as someone makes off, and the
/// laugh follows.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto first = images[0], second = images[1];
    const auto closeUp = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(first, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(second, 0.5f));
    story.Wait(0.5f).Play(ses[2]);
    story.Wait(0.5f).Play(escapeSound).Then(FadeIn(closeUp, 0.5f));
    story.Then(FadeOut(first, 0)).With(FadeOut(second, 0));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("TwentyTwentyfive.Opening"); }

}  // namespace TwentyTwentyfive
