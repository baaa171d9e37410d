#include "stages/YogaStudio/stage.h"

namespace YogaStudio {
namespace {

/// Someone steals into the studio and is gone with what lay there, laughing.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto intruder = images[0], loot = images[1], fleeing = images[2];

    story.Play(ses[0]).Then(FadeIn(intruder, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(fleeing, 0.5f));
    story.Wait(0.5f).Play(escapeSound);
    story.Then(FadeOut(intruder, 0)).With(FadeOut(loot, 0)).With(FadeOut(fleeing, 0.5f));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("YogaStudio.Opening"); }

}  // namespace YogaStudio
