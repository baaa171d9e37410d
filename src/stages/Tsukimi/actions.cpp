#include "stages/Tsukimi/stage.h"
#include "stages/twins/discovery.h"

namespace Tsukimi {
namespace {

constexpr Staging kItemUse{.wait = 0.4f};

/// The folding screen is pulled aside on whoever was hiding behind it, and the stage is over.
class AnswerByobu final : public Discovery {
  void Storyboard(Sequence& story) override {
    const auto foldedScreen = images[0], start = images[1];

    Uncover(story, foldedScreen, start).With(Leap()).Wait(0.5f).PrependWait(0.4f);
  }
};

/// The kettle boils with a cloud of steam, and when the dark has come and gone the tea is made.
class AnswerKettle final : public CorrectAnswerAction {
 public:
  AnswerKettle() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto lid = canvasGroups[0];
    const auto boiling = ses[0];
    const auto tea = objects[0];

    story.Then(FadeOut(lid, 0.5f)).Wait(0.5f).Play(boiling);
    story.Launch(FadeVolumeTo(boiling, 0, 2).After(1)).Do(PlayAll({particles[0], particles[1]}));
    story.Wait(3).Then(FadeIn(blackImage, 0.5f)).Do(Show(tea)).Then(FadeOut(blackImage, 0.5f));
  }
};

/// The knife slices down, and the pieces it cut fall away one after another.
class UseKnife final : public UseAction {
 public:
  UseKnife() : UseAction(kItemUse) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto knife = images[0], cut = images[1], piece = images[2], slice = images[3];
    const auto blade = transforms[0];

    story.Then(FadeIn(knife, 0.5f)).Wait(0.2f).Play(ses[0]);
    story.Then(FollowPath(blade, paths[0].path, 0.3f, PathShape::CatmullRom));
    story.With(RotateLocallyTo(blade, 15, 0.3f).Linear());
    story.Then(FadeIn(cut, 0)).With(FadeIn(piece, 0)).With(FadeIn(slice, 0));
    story.Wait(0.2f).Then(FadeOut(knife, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeOut(slice, 0.5f));
    story.Wait(0.5f).Then(FadeOut(piece, 0.5f)).Wait(0.5f);
  }
};

/// The match is struck, lights what it is held to, and is put out.
class UseMatch final : public UseAction {
 public:
  UseMatch() : UseAction(kItemUse) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto match = images[0], lit = images[1];
    const auto flame = particles[0];

    story.Then(FadeIn(match, 0.5f)).Play(ses[0]).Play(flame);
    story.Wait(0.8f).Play(particles[1]).Then(FadeIn(lit, 0.5f));
    story.Wait(0.5f).Stop(flame).Then(FadeOut(match, 0.5f)).Wait(0.5f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerByobu>("Tsukimi.AnswerByobu");
  registry.Add<AnswerKettle>("Tsukimi.AnswerKettle");
  registry.Add<UseKnife>("Tsukimi.UseKnife");
  registry.Add<UseMatch>("Tsukimi.UseMatch");
}

}  // namespace Tsukimi
