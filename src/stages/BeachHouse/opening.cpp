/*
 * Lays out the stage's opening as one run of pictures and sounds on the sequence it is handed, and
 * registers it under the name "BeachHouse.Opening".
 */
#include "stages/BeachHouse/stage.h"

namespace BeachHouse {
namespace {

/// Three pictures tell how something went missing from the beach house, and a "!" hops up.
class Opening final : public EarlyCutScene {
  void Storyboard(Sequence& story) override {
    const auto firstLook = images[0], secondLook = images[1], taking = images[2];
    const auto asItWas = images[3], mark = images[4];
    const auto hopper = transforms[0];

    story.Play(ses[0]).Then(FadeIn(firstLook, 1));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(secondLook, 0.8f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(taking, 1));
    // Nothing here fades asItWas in, so it has to be visible already for its disappearance to
    // show.
    story.Wait(0.5f).Play(ses[3]).Then(FadeOut(taking, 1)).With(FadeOut(asItWas, 1));
    story.Wait(0.5f).Play(ses[4]);
    story.Wait(2).Then(FadeOut(firstLook, 1)).With(FadeOut(secondLook, 1));

    story.Play(ses[5]).Then(FadeIn(mark, 0.1f));
    // The hop goes by 20 and back by -20, so hopper ends where it began.
    story.Wait(0.2f).Then(MoveByY(hopper, 20, 0.2f)).Then(MoveByY(hopper, -20, 0.2f));
    story.Wait(1).Then(FadeOut(mark, 0.6f)).Play(ses[6]).Wait(0.4f);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("BeachHouse.Opening"); }

}  // namespace BeachHouse
