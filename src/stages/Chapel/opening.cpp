#include "stages/Chapel/stage.h"

namespace Chapel {
namespace {

/// Something vanishes from the chapel, and then whoever took it.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto loot = images[0], thief = images[1];

    story.Play(ses[0]).Wait(0.5f).Then(FadeOut(loot, 0.5f));
    story.Wait(0.5f).Play(escapeSound).Then(FadeOut(thief, 0.5f));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Chapel.Opening"); }

}  // namespace Chapel
