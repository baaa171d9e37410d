#include "stages/Pool/stage.h"

namespace Pool {
namespace {

/// The clock's face opens and lets something drop.
class AnswerClock final : public CorrectAnswerAction {
 public:
  AnswerClock() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto face = canvasGroups[0];
    const auto falling = images[0], fallen = images[1];
    const auto drop = transforms[0];

    story.Then(FadeOut(face, 0.5f)).Wait(0.2f).Then(FadeIn(falling, 0));
    story.Then(MoveBy(drop, {0, -100}, 0.1f));
    story.Play(ses[0]).Then(FadeIn(fallen, 0)).With(FadeOut(falling, 0));
  }
};

/// The pressed arrow clicks and lights up, and the handle squeaks through a full turn:
/// anticlockwise for position 0, otherwise clockwise. Without the handle, the arrow still shows
/// the press.
class InputHandle final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    const auto handle = transforms[0];
    const auto arrow = images[press.position == 0 ? 0 : 1];
    const float turn = press.position == 0 ? 360 : -360;

    story.Do(press.Play(ses[1])).Then(FadeIn(arrow, 0)).Do(press.Play(ses[0]));
    story.Then(RotateBy(handle, turn, 1).Linear()).With(FadeOut(arrow, 1)).Do(press.Stop(ses[0]));
  }
};

/// The water button, and a look at the place where the water comes out.
class WaterButton : public TouchAction {
 protected:
  WaterButton() : TouchAction({}) {}

  void TurnOn(Sequence& story, const List<Ref<ParticleSystem>>& jets) const {
    const auto pressed = images[0];
    const auto outlet = canvasGroups[0];

    Flash(story.Play(ses[0]), pressed, {.in = 0.5f, .out = 0.5f}).Wait(0.5f);
    story.Do(SetAlpha(outlet, 0)).Do(Show(objects[0])).Then(FadeIn(outlet, 0.5f)).Wait(0.5f);
    story.Play(ses[1]).Do(Prewarm(jets, false)).Do(PlayAll(jets)).Wait(1);
  }

  static Cue Prewarm(const List<Ref<ParticleSystem>>& jets, bool on) {
    return [jets, on] {
      for (const auto& jet : jets) jet->prewarm = on;
    };
  }
};

/// The button starts the water, which is in full flow whenever it is seen again.
class Push final : public WaterButton {
  void Storyboard(Sequence& story) override {
    const auto outlet = canvasGroups[0];

    TurnOn(story, particles);
    story.Stop(ses[1]).Do(Prewarm(particles, true)).Do(StopAll(particles));
    story.Then(FadeOut(outlet, 0.5f)).Do(Hide(objects[0]));
  }
};

/// The button starts the slide's water, someone rides down it, and the stage is over.
class Push1 final : public WaterButton {
  void Storyboard(Sequence& story) override {
    const auto atTop = images[1], halfway = images[2], inPool = images[3];
    const auto splash = particles[4];

    TurnOn(story, {particles[0], particles[1], particles[2], particles[3]});
    story.Play(ses[2]).Wait(0.5f);
    story.Then(FadeIn(atTop, 0.3f).Linear()).Then(FadeIn(halfway, 0.3f).Linear());
    story.Play(ses[3]).Play(splash).Then(FadeIn(inPool, 0.3f).Linear()).Wait(0.5f);
  }

  void Finish() override {
    Complete();
    End(Ending::LeaveStage);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerClock>("Pool.AnswerClock");
  registry.Add<InputHandle>("Pool.InputHandle");
  registry.Add<Push>("Pool.Push");
  registry.Add<Push1>("Pool.Push1");
}

}  // namespace Pool
