#include "engine/ui/canvas.h"
#include "stages/SantaHouse/stage.h"
#include "stages/twins/bob_and_swap.h"

namespace SantaHouse {
namespace {

constexpr Staging kUnhurried{.wait = 0.6f};

/// Every item here takes the same moment to be brought out.
class UseInSantaHouse : public UseAction {
 protected:
  explicit UseInSantaHouse(Ending ending = Ending::Complete)
      : UseAction({.wait = kUnhurried.wait, .ending = ending}) {}

  /// Image 0 comes with sound 0 and gives way to image 1.
  Sequence& HandOver(Sequence& story) const {
    const auto given = images[0], taken = images[1];

    story.Play(ses[0]).Then(FadeIn(given, 1));
    return story.Wait(0.4f).Then(FadeIn(taken, 1)).With(FadeOut(given, 1));
  }
};

/// The branch is shaken twice, and what it knocks loose shows for a moment.
class UseBranch final : public BobAndSwap {
 public:
  UseBranch() : BobAndSwap(kUnhurried) {}
};

/// The cookie is handed over and taken.
class UseCookie final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto taken = images[1];

    HandOver(story).Wait(0.2f).Then(FadeOut(taken, 1));
  }
};

/// The milk is handed over and drunk, and the stage is over.
class UseMilk final : public UseInSantaHouse {
 public:
  UseMilk() : UseInSantaHouse(Ending::LeaveStageKeepingBanners) {}

 private:
  void Storyboard(Sequence& story) override { HandOver(story).Wait(1.3f); }
};

/// The mitten goes on, and one picture after another follows it, each with its sound.
class UseMitten final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto mitten = images[0], reaching = images[1], passing = images[2], held = images[3];
    const auto outcome = images[4];
    const auto fading = ses[3];

    story.Play(ses[0]).Then(FadeIn(mitten, 1));
    story.Wait(0.2f).Play(ses[1]).Then(FadeIn(reaching, 1));
    story.Wait(0.2f).Play(ses[2]).Then(FadeIn(passing, 1));
    story.Wait(0.4f).Play(ses[2]).Then(FadeOut(passing, 1));
    story.Wait(0.2f).Play(fading).Then(FadeIn(held, 1));
    story.Wait(0.2f).Launch(FadeVolumeTo(fading, 0, 0.5f)).Then(FadeIn(outcome, 1)).Wait(0.5f);
  }
};

/// Something is poured from the mug; its steam rises, thickens and clears.
class UseMug final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto mug = images[0], pour = images[1], poured = images[2], warmed = images[3];
    const auto cleared = images[4];
    const auto wisp = particles[0], steam = particles[1], cloud = particles[2];
    const auto pouring = ses[1];

    story.Play(ses[0]).Then(FadeIn(mug, 1)).Wait(0.2f);
    story.Launch(FadeOut(wisp, 0.5f).Linear()).Play(steam).Launch(FadeIn(steam, 0.5f).Linear());
    story.Play(pouring).Then(FadeIn(pour, 1)).Wait(0.8f);
    story.Launch(FadeVolumeTo(pouring, 0, 0.5f)).Launch(FadeOut(steam, 1).Linear());
    story.Play(cloud).Launch(FadeIn(cloud, 1).Linear()).Then(FadeIn(poured, 1)).Wait(0.2f);
    story.Play(ses[2]).Then(FadeIn(warmed, 1)).Wait(0.2f);
    story.Launch(FadeOut(cloud, 1).Linear()).Then(FadeIn(cleared, 1)).Wait(0.5f);
  }
};

/// The saw goes to and fro ten times on its way down through the wood.
class UseSaw final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto saw = images[0], sawn = images[1];
    const auto blade = transforms[0];
    const auto rasp = ses[0];

    story.Then(FadeIn(saw, 1)).Play(rasp);
    story.Then(MoveByX(blade, -30, 0.3f).Repeat(10, Loop::Yoyo).Linear());
    story.With(MoveToY(blade, -120, 3).Linear());
    story.Stop(rasp).Wait(0.3f).Then(FadeIn(sawn, 1)).Wait(0.5f);
  }
};

/// The scissors cut something free, and the view shows what lay behind it.
class UseScissors final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto open = images[0], cutting = images[1], before = images[2], after = images[3];
    const auto closeUp = canvasGroups[0];

    story.Then(FadeIn(open, 1)).Play(ses[0]).Then(FadeIn(cutting, 1)).With(FadeOut(open, 1));
    story.Wait(0.3f).Then(FadeOut(closeUp, 0.7f));
    story.Wait(0.4f).Play(ses[1]).Then(FadeOut(before, 1)).With(FadeIn(after, 1).Linear());
    story.Wait(0.5f);
  }
};

/// Two scoops, and the heap they make.
class UseScoop final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto scooping = images[0], scoop = images[1], heap = images[2];

    for (int scoopful = 0; scoopful < 2; ++scoopful) {
      story.Play(ses[0]).Then(FadeIn(scooping, 0.8f)).With(FadeOut(scoop, 0.8f));
      story.Then(FadeIn(scoop, 0.8f)).With(FadeOut(scooping, 0.8f));
    }
    story.Then(FadeIn(heap, 1)).Wait(0.5f);
  }
};

/// The log is lifted, tossed wobbling up and over, and lands small in the fireplace.
class UseWood final : public UseInSantaHouse {
  void Storyboard(Sequence& story) override {
    const auto held = images[0], burning = images[1];
    const auto log = transforms[0];
    // It lands among the fireplace's pictures, in front of those that were in front of it. Whether
    // its canvas sorts on its own is the scene's to say; only the order changes here.
    const auto inFront = objects[0]->GetOrAdd<Canvas>();

    story.Then(FadeIn(held, 1)).Wait(0.5f).Then(MoveBy(log, {0, -20}, 0.5f));
    story.Play(ses[0]).Then(MoveTo(log, {0, 220}, 0.5f)).With(ScaleTo(log, 0.3f, 0.5f));
    story.With(RotateBy(log, -20, 0.125f).Repeat(4, Loop::Yoyo).Linear());
    story.Do([inFront] { inFront->order = 21; });
    story.Then(MoveTo(log, {0, 15}, 0.5f)).With(RotateTo(log, 0, 0.1f));
    story.Play(ses[1]).Wait(1).Then(FadeOut(held, 1)).With(FadeIn(burning, 1)).Wait(0.5f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<UseBranch>("SantaHouse.UseBranch");
  registry.Add<UseCookie>("SantaHouse.UseCookie");
  registry.Add<UseMilk>("SantaHouse.UseMilk");
  registry.Add<UseMitten>("SantaHouse.UseMitten");
  registry.Add<UseMug>("SantaHouse.UseMug");
  registry.Add<UseSaw>("SantaHouse.UseSaw");
  registry.Add<UseScissors>("SantaHouse.UseScissors");
  registry.Add<UseScoop>("SantaHouse.UseScoop");
  registry.Add<UseWood>("SantaHouse.UseWood");
}

}  // namespace SantaHouse
