#include "stages/CandyHouse/stage.h"

namespace CandyHouse {
namespace {

/// Someone creeps closer in three glimpses, and makes off with the sweets.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto far = images[0], nearer = images[1], thief = images[2], sweets = images[3];

    story.Play(ses[0]).Then(FadeIn(far, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(nearer, 0.5f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(thief, 0.5f));
    story.Wait(0.5f).Play(escapeSound).Then(FadeOut(thief, 0.5f));
    story.With(FadeOut(far, 0)).With(FadeOut(nearer, 0)).With(FadeOut(sweets, 0));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("CandyHouse.Opening"); }

}  // namespace CandyHouse
