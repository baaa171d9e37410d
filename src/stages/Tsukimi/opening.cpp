#include "stages/Tsukimi/stage.h"

namespace Tsukimi {
namespace {

/// Someone at the moon-viewing party makes off and leaves nothing behind.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto thief = images[0], loot = images[1];

    story.Play(ses[0]).Then(FadeIn(thief, 0.5f)).Wait(0.5f).Play(escapeSound);
    story.Then(FadeOut(thief, 0.5f)).With(FadeOut(loot, 0));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Tsukimi.Opening"); }

}  // namespace Tsukimi
