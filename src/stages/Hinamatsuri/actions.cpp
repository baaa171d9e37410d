#include "actions/shared/reset_rotate.h"
#include "stages/Hinamatsuri/musicians.h"
#include "stages/Hinamatsuri/stage.h"

namespace Hinamatsuri {
namespace {

/// The musician that is tapped plays its note.
class InputGoninbayashi final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    Bob(story.Do(press.Play(ses[press.position])), transforms[press.position]);
  }
};

/// The dial is pulled round to its finger stop and runs back. A hint first points at the hole.
class InputDial final : public InputFeedback {
  void Storyboard(Sequence& story, Press press) override {
    constexpr int kHoles = 14;
    const auto dial = transforms[0];
    const auto holesToGo = static_cast<float>(kHoles - 1 - press.position);
    const float turn = 10 - holesToGo * 360 / kHoles;
    const float seconds = holesToGo * 0.1f + 0.1f;

    if (press.replayed) PointAtHole(story, press.position);
    story.Do(press.Play(ses[0])).Then(RotateBy(dial, turn, seconds));
    story.Wait(0.1f).Then(RotateBy(dial, -turn, seconds));
  }

  void PointAtHole(Sequence& story, int hole) const {
    const auto highlight = images[hole];
    const auto key = transforms[hole + 1];

    story.Then(FadeIn(highlight, 0.5f)).Then(ScaleTo(key, 0.9f, 0.5f));
    story.Then(FadeOut(highlight, 0.5f)).With(ScaleTo(key, 1, 0));
  }
};

/// Puts the dial back at rest, as a copy taken in the middle of a turn needs.
class ResetRotateDial final : public ResetRotate {};

/// Rice crackers are shaken out, and someone comes to eat them.
class UseHinaarare final : public UseAction {
 public:
  UseHinaarare() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto crackers = images[0], eating = images[1], leftBehind = images[2];
    const auto hand = transforms[0];

    story.Then(FadeIn(crackers, 0.5f));
    for (const auto& shake : {paths[0], paths[1]}) {
      story.Play(ses[0]).Then(FollowPath(hand, shake.path, pathDuration, PathShape::Straight));
    }
    story.Wait(0.5f).Then(FadeIn(eating, 0.5f)).Play(ses[1]).Wait(0.8f);
    story.Then(FadeOut(eating, 0.5f)).With(FadeOut(crackers, 0)).With(FadeIn(leftBehind, 0));
  }
};

/// The teaser is waved, and the cat pounces on it and is off.
class UseNekojarashi final : public UseAction {
 public:
  UseNekojarashi() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto teaser = images[0], pouncing = images[1], sitting = images[2];
    const auto hand = transforms[0];

    story.Then(FadeIn(teaser, 0.5f));
    story.Then(FollowPath(hand, paths[0].path, pathDuration, PathShape::Straight));
    story.Wait(0.5f).Then(FadeIn(pouncing, 0.5f)).Play(ses[0]).Wait(0.5f);
    story.Then(FadeOut(pouncing, 0.5f)).With(FadeOut(teaser, 0)).With(FadeOut(sitting, 0));
    story.Wait(0.5f);
  }
};

/// The scissors close once, in a picture of their own that goes when they are done.
class UseScissors final : public UseAction {
 public:
  UseScissors() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto picture = canvasGroups[0];
    const auto open = images[0], closed = images[1], cut = images[2];

    picture->Object().Show();
    story.Then(FadeIn(picture, 0)).Then(FadeIn(open, 0.5f));
    story.Then(FadeIn(closed, 0)).With(FadeOut(open, 0)).Play(ses[0]);
    story.Wait(0.5f).Then(FadeIn(cut, 0.5f)).Wait(0.5f);
  }

  void Finish() override {
    Complete();
    canvasGroups[0]->Object().Hide();
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<InputGoninbayashi>("Hinamatsuri.InputGoninbayashi");
  registry.Add<InputDial>("Hinamatsuri.InputDial");
  registry.Add<ResetRotateDial>("Hinamatsuri.ResetRotateDial");
  registry.Add<UseHinaarare>("Hinamatsuri.UseHinaarare");
  registry.Add<UseNekojarashi>("Hinamatsuri.UseNekojarashi");
  registry.Add<UseScissors>("Hinamatsuri.UseScissors");
}

}  // namespace Hinamatsuri
