#include "stages/SteakHouse/stage.h"

namespace SteakHouse {
namespace {

/// Something at the steak house is snatched in a flash, and a laugh rings out over where it was.
class Opening final : public EscapeScene {
 public:
  Opening() : EscapeScene(Gated::Yes) {}

 private:
  void Escape(Sequence& story) override {
    const auto snatcher = images[0], inPlace = images[1], laden = images[2], emptied = images[3];

    story.Play(ses[0]).Then(FadeIn(snatcher, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeOut(snatcher, 0.5f)).With(FadeOut(inPlace, 0));
    story.Wait(0.5f).Play(loughSound).With(FadeOut(laden, 0.5f)).With(FadeIn(emptied, 0.5f));
    story.Wait(1.5f);
  }
};

}  // namespace

void AddOpening(Registry& registry) { registry.Add<Opening>("SteakHouse.Opening"); }

}  // namespace SteakHouse
