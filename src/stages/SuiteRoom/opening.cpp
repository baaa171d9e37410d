#include "engine/particles/particle_system.h"
#include "stages/SuiteRoom/stage.h"

namespace SuiteRoom {
namespace {

/// A sparkle dies down, a close-up shows two pictures come and go, and the player is left with a
/// "!".
class Opening final : public CutScene {
  void Storyboard(Sequence& story) override {
    const auto sparkle = particles[0];
    const auto closeUp = canvasGroups[0];
    const auto left = images[0], right = images[1], backdrop = images[2], mark = images[3];
    const auto hopper = transforms[0];

    story.Play(ses[0]).Wait(1.3f).Stop(sparkle);
    story.Then(FadeIn(closeUp, 1));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(left, 0.8f)).With(FadeIn(right, 0.8f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeOut(left, 0.8f)).With(FadeOut(right, 0.8f));
    story.Wait(0.5f).Play(ses[3]).Wait(2);
    story.Then(FadeOut(closeUp, 1)).With(FadeOut(backdrop, 0));
    Exclaim(story.Wait(0.3f), ses[5], mark, hopper).Play(ses[4]);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("SuiteRoom.Opening"); }

}  // namespace SuiteRoom
