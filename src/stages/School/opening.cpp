#include "stages/School/stage.h"

namespace School {
namespace {

/// Someone slips into the classroom and runs off with what lay there, laughing.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto thief = images[0], fleeing = images[1], loot = images[2];

    story.Play(ses[0]).Then(FadeIn(thief, 0.5f));
    story.Wait(0.5f).Play(escapeSound).Then(FadeIn(fleeing, 0.5f));
    story.Then(FadeOut(thief, 0).Linear()).With(FadeOut(loot, 0).Linear());
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("School.Opening"); }

}  // namespace School
