#include "stages/Concert/stage.h"

namespace Concert {
namespace {

/// The show is about to start when, picture by picture, something goes wrong, and only the last
/// picture is left as the laugh rings out.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto first = images[0], second = images[1], third = images[2], last = images[3];

    story.Play(ses[0]).Then(FadeIn(first, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(second, 0.5f));
    story.Wait(0.5f).Play(ses[2]).Wait(0.7f).Then(FadeIn(third, 0.7f).Linear());
    story.Wait(0.5f).Then(FadeIn(last, 0.7f).Linear());
    story.Play(loughSound).Wait(1.5f);
    for (const auto& earlier : {first, second, third}) story.With(FadeOut(earlier, 0).Linear());
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Concert.Opening"); }

}  // namespace Concert
