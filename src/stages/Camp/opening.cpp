#include "stages/Camp/stage.h"

namespace Camp {
namespace {

/// Three pictures of the campsite come up in turn, the last takes the place of the others, and
/// then whoever was there makes off.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto first = images[0], second = images[1], third = images[2], backdrop = images[3];

    story.Play(ses[0]).Then(FadeIn(first, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(second, 0.5f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(third, 0.5f));
    story.Then(FadeOut(first, 0)).With(FadeOut(second, 0)).With(FadeOut(backdrop, 0)).Wait(0.5f);
    story.Then(FadeOut(third, 0.5f)).Play(escapeSound);
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Camp.Opening"); }

}  // namespace Camp
