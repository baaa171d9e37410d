#include "stages/ToyShop/stage.h"

namespace ToyShop {
namespace {

/// A toy vanishes from the shop, and whoever took it runs off laughing.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto toy = images[0];

    story.Play(ses[0]).Then(FadeOut(toy, 0.5f));
    story.Wait(0.5f).Play(escapeSound);
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("ToyShop.Opening"); }

}  // namespace ToyShop
