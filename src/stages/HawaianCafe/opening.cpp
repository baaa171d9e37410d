#include "stages/HawaianCafe/stage.h"

namespace HawaianCafe {
namespace {

/// Three pictures follow one another, each taking the last one's place, and someone gets away.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto calm = images[0], trouble = images[1], getaway = images[2];

    story.Play(ses[1]).Then(FadeIn(calm, 0.6f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(trouble, 0.6f)).With(FadeOut(calm, 0).After(0.6f));
    story.Wait(0.5f).Play(escapeSound).Then(FadeIn(getaway, 0.6f));
    story.With(FadeOut(trouble, 0).After(0.6f));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("HawaianCafe.Opening"); }

}  // namespace HawaianCafe
