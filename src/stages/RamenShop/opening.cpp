#include "stages/RamenShop/stage.h"

namespace RamenShop {
namespace {

/// A bowl is set down, someone ducks out of sight and swaps what is on the counter, a face shows
/// and goes, and the player is left with a "!".
class Opening final : public CutScene {
  void Storyboard(Sequence& story) override {
    const auto bowl = images[0], ducked = images[1], before = images[2], after = images[3];
    const auto face = images[4], mark = images[5];
    const auto ducking = transforms[0], hopper = transforms[1];
    const auto swoosh = ses[1];

    story.Play(ses[0]).Then(FadeIn(bowl, 0.5f)).Then(FadeOut(bowl, 0.3f));
    story.Wait(0.5f).Play(swoosh).Launch(FadeVolumeTo(swoosh, 0, 1).Linear());
    story.Then(MoveByY(ducking, -70, 0.2f));
    story.Then(FadeIn(ducked, 0.1f)).With(FadeOut(before, 0)).With(FadeIn(after, 0));
    story.Wait(0.8f).Play(ses[2]).Then(FadeIn(face, 0.6f));
    story.Wait(0.5f).Play(ses[3]).Then(FadeOut(face, 0.6f)).With(FadeOut(ducked, 0));
    story.Wait(0.5f).Play(ses[4]).Wait(1.5f);
    Exclaim(story, ses[5], mark, hopper).Play(ses[6]);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("RamenShop.Opening"); }

}  // namespace RamenShop
