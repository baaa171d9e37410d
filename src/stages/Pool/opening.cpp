#include "stages/Pool/stage.h"

namespace Pool {
namespace {

/// Someone snatches a thing from the poolside and makes off, and the shock of it flashes up.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto thief = images[0], loot = images[1];
    const auto shock = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(thief, 0.5f)).Launch(FadeOut(loot, 0));
    story.Wait(0.5f).Play(escapeSound).Then(FadeOut(thief, 0.5f));
    Laugh(story).Launch(FadeTo(shock, 0.7f, 0.5f)).Launch(FadeOut(shock, 0.5f).After(0.75f));
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Pool.Opening"); }

}  // namespace Pool
