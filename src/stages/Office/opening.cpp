#include "stages/Office/stage.h"

namespace Office {
namespace {

/// Four pictures tell of something gone from the office, and a laugh gives the culprit away.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto first = images[0], second = images[1], third = images[2], last = images[3];

    story.Play(ses[0]).Wait(0.5f).Play(ses[1]).Then(FadeIn(first, 0.6f));
    story.Wait(0.5f).Then(FadeIn(second, 0.6f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(third, 0.6f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(last, 0.6f));
    Laugh(story);
  }

  // The last picture stays as the scene fades.
  void BeforeFade(Sequence& story) override {
    story.Do(Tint({images[0], images[1], images[2]}, kBlack.WithAlpha(0)));
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Office.Opening"); }

}  // namespace Office
