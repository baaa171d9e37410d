#include "stages/Matsuri/stage.h"

namespace Matsuri {
namespace {

/// Five pictures, each laid over the last, tell how someone slips away into the festival.
class Opening final : public EscapeScene {
  void Escape(Sequence& story) override {
    const auto firstStep = images[0], secondStep = images[1], stopped = images[2];
    const auto startled = images[3], gone = images[4];

    story.Play(ses[0]).Then(FadeIn(firstStep, 0.5f)).Wait(0.5f);
    story.Play(ses[0]).Then(FadeIn(secondStep, 0.5f)).Wait(0.5f);
    story.Play(ses[1]).Then(FadeIn(stopped, 0.5f)).Play(ses[2]).Then(FadeIn(startled, 0.5f));
    story.Wait(0.5f).Play(escapeSound).Then(FadeIn(gone, 0.5f));
    Laugh(story);
  }

  /// The early pictures would show through the later ones as those fade.
  void BeforeFade(Sequence& story) override {
    story.Do(Tint({images[0], images[1], images[2]}, kBlack.WithAlpha(0)));
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("Matsuri.Opening"); }

}  // namespace Matsuri
