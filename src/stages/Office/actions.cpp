#include "stages/Office/stage.h"
#include "stages/twins/discovery.h"

namespace Office {
namespace {

/// The lock gives, the locker opens on whoever was hiding in it, and the stage is over.
class AnswerLocker final : public Discovery {
  void Storyboard(Sequence& story) override {
    const auto lock = canvasGroups[0];
    const auto openedLocker = images[0], start = images[1];

    story.Then(FadeOut(lock, 0.8f)).Wait(0.5f);
    Uncover(story, openedLocker, start).Then(Leap()).Wait(0.5f);
  }
};

}  // namespace

void AddActions(Registry& registry) { registry.Add<AnswerLocker>("Office.AnswerLocker"); }

}  // namespace Office
