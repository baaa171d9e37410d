#include "stages/Matsuri/stage.h"

namespace Matsuri {
namespace {

/// The lottery drum is cranked round in three pictures: one way for position 0, else the other.
class InputFukubiki final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    const int first = press.position == 0 ? 0 : 3;
    const auto starting = images[first], turning = images[first + 1], turned = images[first + 2];

    story.Do(press.Play(ses[0]));
    story.Then(FadeIn(starting, 0.5f)).Then(FadeIn(turning, 0.5f)).Then(FadeIn(turned, 0.5f));
    story.Do(Vanish({starting, turning})).Then(FadeOut(turned, 0.5f)).Do(press.Stop(ses[0]));
  }
};

/// The cork gun kicks, and the chosen target is hit.
class InputSyateki final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    const auto hit = images[press.position];
    const auto gun = transforms[0];

    story.Do(press.Play(ses[0])).Then(FadeIn(hit, 0.5f));
    story.With(FollowPath(gun, paths[0].path, 0.2f, PathShape::CatmullRom));
    story.Then(FadeOut(hit, 0.5f));
  }
};

/// A button is pushed, and the view gives way for a moment to what that has done.
class Push final : public TouchAction {
 public:
  Push() : TouchAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto pressed = images[0], outcome = images[1];
    const auto between = canvasGroups[0], closeUp = canvasGroups[1];

    Flash(story.Play(ses[0]), pressed, {.in = 0.5f, .out = 0.5f}).Wait(0.5f);
    story.Do(SetAlpha(between, 0)).Then(FadeOut(closeUp, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(outcome, 0.5f));
    story.Wait(0.5f).Then(FadeIn(closeUp, 0.5f)).Do(SetAlpha(between, 1));
  }
};

/// The smell of grilled squid draws someone out, and the stage is over.
class UseIkayaki final : public UseAction {
 public:
  UseIkayaki() : UseAction({.wait = 0.4f, .ending = Ending::LeaveStage}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto squid = images[0], lured = images[2];

    story.Play(ses[0]).Then(FadeIn(squid, 0.5f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(lured, 0.5f)).Wait(0.5f);
  }
};

/// The needle pops a balloon, and what was inside tumbles away.
class UseNeedle final : public UseAction {
 public:
  UseNeedle() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto needle = images[0], balloon = images[1], prize = images[2];
    const auto hand = transforms[0], falling = transforms[1];

    story.Then(FadeIn(needle, 0.5f)).Wait(0.2f);
    story.Then(FollowPath(hand, paths[0].path, 0.2f, PathShape::CatmullRom));
    story.Play(ses[0]).Then(FadeOut(balloon, 0)).With(FadeIn(prize, 0));
    story.Then(FollowPath(falling, paths[1].path, 0.4f, PathShape::CatmullRom).Linear());
    story.With(ScaleTo(falling, 0.9f, 0.4f).Linear());
    story.Then(FadeOut(prize, 0.5f)).With(FadeOut(needle, 0.3f)).Wait(0.3f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<InputFukubiki>("Matsuri.InputFukubiki");
  registry.Add<InputSyateki>("Matsuri.InputSyateki");
  registry.Add<Push>("Matsuri.Push");
  registry.Add<UseIkayaki>("Matsuri.UseIkayaki");
  registry.Add<UseNeedle>("Matsuri.UseNeedle");
}

}  // namespace Matsuri
