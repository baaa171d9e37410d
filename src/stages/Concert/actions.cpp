#include "stages/Concert/stage.h"

namespace Concert {
namespace {

/// A switch panel comes into view and its switch is thrown.
class ThrownSwitch : public CorrectAnswerAction {
 protected:
  using CorrectAnswerAction::CorrectAnswerAction;

  /// All that the switch's own pictures have to wait for.
  Sequence& Throw(Sequence& story) const {
    const auto panel = canvasGroups[0];

    panel->Object().Show();
    return story.Then(FadeIn(panel, 0.5f)).Wait(0.3f).Play(ses[0]).Wait(0.7f);
  }
};

/// The switch brings the stage to life, one light after another, and the concert is over.
class AnswerMSwitch final : public ThrownSwitch {
 public:
  AnswerMSwitch() : ThrownSwitch({.ending = Ending::LeaveStage}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto firstLight = images[0], secondLight = images[1];

    Throw(story).Then(FadeIn(firstLight, 0.7f).Linear());
    story.Wait(0.5f).Then(FadeIn(secondLight, 0.7f).Linear());
  }
};

/// The switch turns one thing over into another, and a last one goes.
class AnswerSwitch final : public ThrownSwitch {
 public:
  AnswerSwitch() : ThrownSwitch(Staging{}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto before = images[0], cover = images[1], after = images[2];

    Throw(story).Then(FadeOut(before, 0.7f).Linear()).With(FadeIn(after, 0.7f).Linear());
    story.Wait(0.5f).Then(FadeOut(cover, 0.7f).Linear());
  }
};

/// The light switch is flicked, the room changes and a lamp comes on.
class PushLightSwitch final : public TouchAction {
 public:
  PushLightSwitch() : TouchAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto flick = canvasGroups[0], lit = canvasGroups[1];
    const auto lamp = images[0];

    lit->Object().Show();
    Flash(story.Play(ses[0]), flick, {.in = 0.3f, .hold = 0.2f, .out = 0.3f});
    story.Wait(0.2f).Then(FadeIn(lit, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(lamp, 0.5f).Linear()).Wait(0.5f);
  }

  /// Half a second more for the lamp to be seen, whatever the time scale.
  void Finish() override {
    CallAfter(0.5f, [this] { Complete(); });
  }
};

/// Scissors close on something and cut it; what was under it either goes or comes to light.
class Snip : public UseAction {
 protected:
  enum class Cut { TakesAway, Uncovers };

  explicit Snip(Cut cut) : UseAction({.wait = 0.4f}), cut(cut) {}

 private:
  void Storyboard(Sequence& story) final {
    const auto open = images[0], closed = images[1], cutThing = images[2];

    story.Then(FadeIn(open, 0.5f)).Then(FadeIn(closed, 0)).With(FadeOut(open, 0)).Play(ses[0]);
    story.Wait(0.5f).Then(FadeTo(cutThing, cut == Cut::Uncovers ? 1 : 0, 0.5f));
    story.With(FadeOut(closed, 0.5f)).Wait(0.5f);
  }

  Cut cut;
};

/// The scissors cut something away.
class UseScissors final : public Snip {
 public:
  UseScissors() : Snip(Cut::TakesAway) {}
};

/// The scissors cut something open.
class UseMScissors final : public Snip {
 public:
  UseMScissors() : Snip(Cut::Uncovers) {}
};

/// A piano key lights up as it sounds.
class InputPiano final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    const auto key = images[press.position];

    story.Then(FadeIn(key, 0.3f)).Do(press.Play(ses[press.position]));
    story.Then(FadeOut(key, press.replayed ? 0.3f : 0.2f));
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerMSwitch>("Concert.AnswerMSwitch");
  registry.Add<AnswerSwitch>("Concert.AnswerSwitch");
  registry.Add<PushLightSwitch>("Concert.PushLightSwitch");
  registry.Add<UseScissors>("Concert.UseScissors");
  registry.Add<UseMScissors>("Concert.UseMScissors");
  registry.Add<InputPiano>("Concert.InputPiano");
}

}  // namespace Concert
