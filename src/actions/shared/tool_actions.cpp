#include "actions/families/actions.h"
#include "actions/families/steps.h"
#include "actions/shared/register.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// A coin is held to the slot and drops in.
class UseCoin final : public UseAction {
 public:
  UseCoin() : UseAction({.wait = 0.6f}) {}

 private:
  ElementCounts Needs() const override { return {.images = 1, .sounds = 1}; }

  void Storyboard(Sequence& story) override {
    const auto coin = images[0];

    story.Then(FadeIn(coin, 1)).Wait(0.1f).Play(ses[0]).Then(FadeOut(coin, 1)).Wait(0.6f);
  }
};

/// A tool appears, and is drawn along its path to its sound.
class Stroke : public UseAction {
 protected:
  Stroke() : UseAction({.wait = 0.4f}) {}

  Sequence& DrawAlongPath(Sequence& story, const Ref<Image>& tool) const {
    story.Then(FadeIn(tool, 0.6f)).Wait(0.5f).Play(ses[0]);
    return story.Then(FollowPath(transforms[0], paths[0].path, pathDuration, PathShape::Straight));
  }
};

/// A blade runs along a seam, and the thing falls open.
class UseCutter final : public Stroke {
  ElementCounts Needs() const override {
    return {.images = 3, .transforms = 1, .paths = 1, .sounds = 2};
  }

  void Storyboard(Sequence& story) override {
    const auto blade = images[0], opened = images[1], contents = images[2];

    DrawAlongPath(story, blade).Then(FadeOut(blade, 0.6f)).Wait(0.4f);
    story.Play(ses[1]).Then(FadeIn(opened, 0.6f)).With(FadeIn(contents, 0.6f)).Wait(0.4f);
  }
};

/// A cloth rubs to and fro, and a stain goes or a mark comes out.
class UseWipeItem final : public Stroke {
  ElementCounts Needs() const override {
    return {.images = 2, .transforms = 1, .paths = 1, .sounds = 1};
  }

  void Storyboard(Sequence& story) override {
    const auto cloth = images[0], mark = images[1];

    DrawAlongPath(story, cloth).Stop(ses[0]).Wait(0.4f);
    story.Then(FadeTo(mark, mark->color.a == 1 ? 0 : 1, 0.6f));
    story.With(FadeOut(cloth, 0.6f).After(0.4f)).Wait(0.4f);
  }
};

/// The eye closes in on an eyepiece until all is dark, and what it shows comes up.
class UseScope final : public UseAction {
 public:
  UseScope() : UseAction({.wait = 0.6f}) {}

 private:
  ElementCounts Needs() const override { return {.images = 2, .transforms = 1, .objects = 1}; }

  void Storyboard(Sequence& story) override {
    const auto eyepiece = images[0], sight = images[1];

    story.Do(Tint({sight}, kBlack));
    story.Then(ScaleTo(transforms[0], 1.7f, 1.2f)).With(TintTo(eyepiece, kBlack, 1.2f));
    story.Do(Show(objects[0])).With(TintTo(sight, kWhite, 1.2f));
  }

  void Finish() override {
    Complete();
    transforms[0]->scale = {1, 1};
    images[0]->color = kWhite;
  }
};

/// The screwdriver works two screws loose, and the plate comes off.
class UseScrewdriver final : public UseAction {
 public:
  UseScrewdriver() : UseAction({.wait = 0.6f}) {}

 private:
  ElementCounts Needs() const override {
    return {.images = 2, .transforms = 1, .paths = 1, .sounds = 1};
  }

  void Storyboard(Sequence& story) override {
    constexpr ShakeStyle kTwisting{
        .strength = {10, 10}, .vibrato = 5, .randomness = 0, .snapping = true};
    const auto screwdriver = images[0], plate = images[1];
    const auto hand = transforms[0];

    story.Then(FadeIn(screwdriver, 1)).Wait(0.5f);
    for (const Vec2 screw : {paths[0].path[0], paths[0].path[1]}) {
      story.Then(MoveTo(hand, screw, 0.7f)).Play(ses[0]).Launch(Shake(hand, 1, kTwisting)).Wait(2);
    }
    story.Launch(FadeOut(screwdriver, 1)).Wait(0.8f).Then(FadeOut(plate, 1)).Wait(0.4f);
  }
};

}  // namespace

void AddToolActions(Registry& registry) {
  registry.Add<UseCoin>("UseCoin");
  registry.Add<UseCutter>("UseCutter");
  registry.Add<UseWipeItem>("UseWipeItem");
  registry.Add<UseScope>("UseScope");
  registry.Add<UseScrewdriver>("UseScrewdriver");
}

}  // namespace game
