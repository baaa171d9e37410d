#include "stages/Hinamatsuri/stage.h"

namespace Hinamatsuri {
namespace {

/// Someone creeps up to the dolls, and under cover of darkness makes off with them.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto peeping = images[0], creeping = images[1], darkness = images[2];
    const auto aftermath = images[3], dolls = images[4];

    story.Play(ses[0]).Then(FadeIn(peeping, 0.5f)).Wait(0.5f);
    story.Play(ses[1]).Then(FadeIn(creeping, 0.5f)).Wait(0.5f);
    story.Then(FadeIn(darkness, 0.5f)).Wait(0.5f).Play(escapeSound).Then(FadeIn(aftermath, 0));
    for (const auto& gone : {peeping, creeping, dolls}) story.With(FadeOut(gone, 0));
    Laugh(story).Then(FadeOut(darkness, 0.5f)).Wait(0.5f);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Hinamatsuri.Opening"); }

}  // namespace Hinamatsuri
