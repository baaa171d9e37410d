#include "core/save_manager.h"
#include "core/scene_names.h"
#include "stages/School/stage.h"

namespace School {
namespace {

/// The school takes its time over every item but the feed and the stick.
class UseInSchool : public UseAction {
 protected:
  UseInSchool() : UseAction({.wait = 0.6f}) {}
};

/// The hats come off one a tap, each rising as it fades, and the tap after the last puts them all
/// back. A copy of the view lifts them by itself, and in the hint screen it points at each first.
class Hat final : public TouchAction {
 public:
  /// How far a hat rises.
  float distance = 0;
  /// One for each hat, and one more for after the last.
  List<Ref<Image>> highlightImages;

  Hat() : TouchAction({.wait = 0.2f}) {}

  void Describe(Fields& fields) override {
    TouchAction::Describe(fields);
    fields("distance", distance)("highlightImages", highlightImages);
  }

  /// A hat coming off has a sound and a moment's wait; the hats going back on have neither.
  void Play() override {
    if (AllLifted()) return Perform();
    ses[0]->Play();
    TouchAction::Play();
  }

 private:
  void Storyboard(Sequence& story) override {
    if (AllLifted()) {
      PutAllBack(story);
      count = 0;
      return;
    }
    const int hat = count;
    story.Then(MoveTo(transforms[hat], {0, distance}, 0.4f)).Then(FadeOut(images[hat], 0.4f));
    story.Do([this, hat] {
      transforms[hat]->SetPosition({});
      ++count;
    });
  }

  void WhenCreated() override {
    if (const auto parent = Object().Parent(); parent && IsCopy(*parent)) LiftByItself();
  }

  void WhenEnabled() override { autoAnim.Restart(); }

  void WhenDisabled() override {
    ShowAllInPlace();
    count = 0;
  }

  void LiftByItself() {
    ShowAllInPlace();
    autoAnim = NewSequence().Wait(0.6f);
    for (int hat = 0; hat < images.Count(); ++hat) {
      const auto lifted = transforms[hat];
      autoAnim.Wait(0.2f);
      PointAt(autoAnim, hat);
      autoAnim.Then(MoveTo(lifted, {0, distance}, 0.4f)).Then(FadeOut(lifted->Need<Image>(), 0.4f));
      autoAnim.Do([lifted] { lifted->SetPosition({}); }).Wait(0.3f);
    }
    PointAt(autoAnim, images.Count());
    PutAllBack(autoAnim).Wait(0.6f);
    autoAnim.TieTo(&Object()).RepeatForever();
  }

  /// The hint screen shows where to tap next.
  void PointAt(Sequence& story, int highlight) const {
    if (highlightImages.empty() || !IsUnder(Object(), kHintRoot)) return;
    Flash(story, highlightImages[highlight], {.in = 0.5f, .hold = 0.5f, .out = 0.5f});
  }

  /// The last hat first.
  Sequence& PutAllBack(Sequence& story) const {
    for (int hat = images.Count() - 1; hat >= 0; --hat) story.Then(FadeIn(images[hat], 0.2f));
    return story;
  }

  void ShowAllInPlace() const {
    for (const auto& hat : images) hat->color = kWhite;
    for (const auto& hat : transforms) hat->SetPosition({});
  }

  bool AllLifted() const { return count >= images.Count(); }

  int count = 0;
  Sequence autoAnim;
};

/// The battery goes in, the close-up gives way to a wider look, and the thing it powers comes on.
class UseBattery final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto battery = images[0], widerLook = images[1], poweredOn = images[2];
    const auto closeUp = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(battery, 1));
    story.Wait(0.3f).Then(FadeIn(widerLook, 1)).With(FadeOut(closeUp, 1));
    story.Wait(0.8f).Play(ses[1]).Launch(FadeIn(poweredOn, 1)).Wait(1.3f);
  }
};

/// The broom sweeps to and fro, and under the dust something shows.
class UseBroom final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto broom = images[0], dust = images[1];
    const auto sweeping = transforms[0];
    const auto sparkle = particles[0];
    const auto found = objects[0];

    story.Then(FadeIn(broom, 1)).Wait(0.3f).Play(ses[0]);
    for (int stroke = 0; stroke < 2; ++stroke) {
      story.Then(MoveTo(sweeping, {-120, 0}, 0.3f)).Then(MoveTo(sweeping, {120, 0}, 0.3f));
    }
    story.Stop(ses[0]).Wait(0.3f).Launch(FadeOut(dust, 1)).Do(Show(found));
    story.Do(SetAlpha(sparkle, 0)).Launch(FadeIn(sparkle, 1));
    story.Wait(0.6f).Then(FadeOut(broom, 1)).Wait(0.4f);
  }
};

/// The screwdriver rises to the top screw and rattles it loose, then does the same at the bottom.
class UseDriver final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto driver = images[0], screwed = images[1];
    const auto hand = transforms[0];
    const auto rattle = [hand] {
      return Shake(hand, 1,
                   {.strength = {10, 10}, .vibrato = 5, .randomness = 0, .snapping = true});
    };

    story.Then(FadeIn(driver, 1)).Wait(0.5f).Then(MoveTo(hand, {0, 245}, 0.7f));
    story.Play(ses[0]).Launch(rattle()).Wait(2).Then(MoveTo(hand, {0, -245}, 0.7f));
    story.Play(ses[0]).Launch(rattle()).Wait(1).Then(FadeOut(driver, 1));
    story.Wait(0.5f).Then(FadeOut(screwed, 1)).Wait(0.3f);
  }
};

/// The eraser rubs along its track, and what was written there is gone.
class UseEraser final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto eraser = images[0], rubbedOut = images[1];
    const auto hand = transforms[0];

    story.Then(FadeIn(eraser, 1)).Wait(0.5f).Play(ses[0]);
    story.Then(FollowPath(hand, paths[0].path, 2, PathShape::Straight)).Stop(ses[0]);
    story.Wait(0.4f).Launch(FadeIn(rubbedOut, 1)).Wait(0.6f).Then(FadeOut(eraser, 1)).Wait(0.4f);
  }
};

/// The feed is shaken out along two paths, and the one who was hungry has eaten.
class UseFeed final : public UseAction {
 public:
  UseFeed() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto feed = images[0], fed = images[1];
    const auto hand = transforms[0];

    story.Then(FadeIn(feed, 0.5f));
    for (const auto& shake : {paths[0], paths[1]}) {
      story.Play(ses[0]).Then(FollowPath(hand, shake.path, pathDuration, PathShape::Straight));
    }
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(fed, 0.5f)).With(FadeOut(feed, 0.5f).After(0.1f));
  }
};

/// The food is tipped over the bowl and shaken out.
class UseFood final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto food = images[0], served = images[1];
    const auto hand = transforms[0];

    story.Then(FadeIn(food, 1)).Wait(0.3f).Then(RotateTo(hand, 105, 0.3f)).Wait(0.3f).Play(ses[0]);
    for (int shake = 0; shake < 2; ++shake) {
      story.Then(MoveByY(hand, -10, 0.2f)).Then(MoveByY(hand, 10, 0.2f));
    }
    story.Stop(ses[0]).Wait(0.4f).Launch(FadeIn(served, 1));
    story.Wait(0.6f).Then(FadeOut(food, 1)).Wait(0.4f);
  }
};

/// A hand is put in place.
class UseHand final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto hand = images[0];

    story.Play(ses[0]).Launch(FadeIn(hand, 1)).Wait(1.2f);
  }
};

/// The key turns, the door opens on the way out, and the stage is over.
class UseKey final : public UseAction {
 public:
  UseKey() : UseAction({.wait = 0.6f, .ending = Ending::LeaveStageKeepingBanners}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto key = images[0], turned = images[1], wayOut = images[2];
    const auto lock = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(key, 1));
    story.Wait(0.3f).Play(ses[1]).Launch(FadeIn(turned, 1));
    story.Wait(1).Launch(FadeOut(lock, 1));
    story.Wait(1.3f).Play(ses[2]).Launch(FadeIn(wayOut, 1)).Wait(1.3f);
  }
};

/// The loupe slides over the spot and shows what is written small there. The region's own
/// picture gives way to it and it stays so, also in the hint screen once the step is done, until
/// the player leaves the view.
class UseLoupe final : public UseInSchool {
 public:
  void Play() override {
    OwnImage()->SetEnabled(false);
    UseInSchool::Play();
  }

 private:
  static constexpr float kLoupeUsed = 4;

  void Storyboard(Sequence& story) override {
    const auto loupe = images[0], magnified = images[1];
    const auto lens = transforms[0];

    story.Then(FadeIn(loupe, 1)).Wait(0.3f).Then(MoveTo(lens, {0, 0}, 0.8f));
    story.Wait(0.2f).Play(ses[0]).Launch(FadeIn(magnified, 1)).Wait(1);
  }

  void WhenCreated() override { startPos = transforms[0]->Position(); }

  void WhenEnabled() override {
    const bool doneInHint =
        IsUnder(Object(), kHintRoot) && SaveManager::instance->CheckEnableFlag(kLoupeUsed);
    if (doneInHint || !OwnImage()->IsEnabled()) AutoLoupeAnim();
  }

  /// The side menu's copy keeps what it was copied with.
  void WhenDisabled() override {
    if (IsUnder(Object(), kSideMenuRoot)) return;
    for (const auto& image : {images[0], images[1]}) image->color = kClearWhite;
    transforms[0]->SetPosition(startPos);
    OwnImage()->SetEnabled(true);
  }

  /// The loupe in place, at once.
  void AutoLoupeAnim() const {
    for (const auto& image : images) image->color = kWhite;
    transforms[0]->SetPosition({});
  }

  Ref<Image> OwnImage() const { return Object().Need<Image>(); }

  Vec2 startPos;
};

/// The scissors snip through, and the cut-away part falls open on what it held.
class UseScissors final : public UseInSchool {
  void Storyboard(Sequence& story) override {
    const auto scissors = images[0], cut = images[1], wrapping = images[2];
    const auto opened = images[3], inside = images[4];
    const auto blade = transforms[0];
    const auto closeUp = canvasGroups[0];

    story.Then(FadeIn(scissors, 1)).Wait(0.2f).Play(ses[0]);
    for (int snip = 0; snip < 2; ++snip) {
      story.Then(RotateBy(blade, -20, 0.3f)).Then(RotateBy(blade, 20, 0.3f));
    }
    story.Stop(ses[0]).Wait(0.5f).Then(FadeOut(cut, 1)).Wait(0.2f).Then(FadeOut(scissors, 1));
    story.Then(FadeOut(closeUp, 1)).With(FadeOut(wrapping, 1));
    story.Wait(0.2f).Play(ses[1]).Launch(FadeIn(opened, 1)).Launch(FadeIn(inside, 1)).Wait(1.5f);
  }
};

/// The stick presses a button home, and what it sets going comes into view.
class UseStick final : public UseAction {
 public:
  UseStick() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto stick = images[0];
    const auto pushing = transforms[0];
    const auto result = canvasGroups[0];

    story.Then(FadeIn(stick, 0.5f)).Wait(0.5f).Then(ScaleTo(pushing, 0.8f, 0.1f).Linear());
    story.Play(ses[0]).Wait(0.2f).Then(ScaleTo(pushing, 1, 0.1f).Linear()).Wait(0.5f);
    story.Do(SetAlpha(result, 0)).Do(Show(&result->Object())).Then(FadeIn(result, 0.5f)).Wait(0.5f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<Hat>("School.Hat");
  registry.Add<UseBattery>("School.UseBattery");
  registry.Add<UseBroom>("School.UseBroom");
  registry.Add<UseDriver>("School.UseDriver");
  registry.Add<UseEraser>("School.UseEraser");
  registry.Add<UseFeed>("School.UseFeed");
  registry.Add<UseFood>("School.UseFood");
  registry.Add<UseHand>("School.UseHand");
  registry.Add<UseKey>("School.UseKey");
  registry.Add<UseLoupe>("School.UseLoupe");
  registry.Add<UseScissors>("School.UseScissors");
  registry.Add<UseStick>("School.UseStick");
}

}  // namespace School
