#include "stages/Station/stage.h"

namespace Station {
namespace {

/// Four pictures, one after another, show what happens on the platform, until someone makes off.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto escaping = canvasGroups[0];

    for (int scene = 0; scene < 4; ++scene) {
      story.Play(ses[scene]).Then(FadeIn(images[scene], 0.5f)).Wait(0.5f);
    }
    story.Play(escapeSound).Then(FadeIn(escaping, 0.5f)).Then(FadeOut(images[0], 0));
    for (int scene = 1; scene < 4; ++scene) story.With(FadeOut(images[scene], 0));
    Laugh(story);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Station.Opening"); }

}  // namespace Station
