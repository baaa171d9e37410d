#include "stages/Chapel/stage.h"
#include "stages/twins/discovery.h"
#include "stages/twins/peeking_animal.h"
#include "stages/twins/tool_strike.h"

namespace Chapel {
namespace {

/// The match flares up, and what it has burnt shows once a puff of smoke has cleared.
class UseMatch final : public UseAction {
 public:
  UseMatch() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto match = images[0], smoke = images[1], ashes = images[2], revealed = images[3];
    const auto flame = particles[0];

    story.Play(ses[0]).Do([flame] { flame->color = kClearWhite; }).Play(flame);
    story.Then(FadeIn(match, 0.5f)).With(FadeIn(flame, 0.5f));
    story.Then(FadeIn(smoke, 0.5f)).Do(StopAndClear(flame));
    story.Then(FadeIn(ashes, 0)).With(FadeOut(match, 0)).With(FadeIn(revealed, 0));
    story.Wait(0.5f).Play(ses[1]).Then(FadeOut(smoke, 0.5f));
  }
};

/// The picture swings aside on whoever was hiding behind it, and the stage is over.
class AnswerPicture final : public Discovery {
  void Storyboard(Sequence& story) override {
    const auto openedPicture = images[0], start = images[1];

    Uncover(story, openedPicture, start).Then(Leap()).Wait(0.5f);
  }
};

/// The bear looks out after a wrong answer.
class WrongAnswerBear final : public PeekingAnimal {};

/// The screwdriver turns one of five screws out.
class InputDriver final : public ToolStrike {};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<UseMatch>("Chapel.UseMatch");
  registry.Add<AnswerPicture>("Chapel.AnswerPicture");
  registry.Add<WrongAnswerBear>("Chapel.WrongAnswerBear");
  registry.Add<InputDriver>("Chapel.InputDriver");
}

}  // namespace Chapel
