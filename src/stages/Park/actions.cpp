#include "core/door.h"
#include "stages/Park/stage.h"
#include "stages/twins/bob_and_swap.h"
#include "stages/twins/wider_look.h"

namespace Park {
namespace {

/// The park takes its time over every item but the scissors.
class UseInPark : public UseAction {
 protected:
  UseInPark() : UseAction({.wait = 0.6f}) {}
};

/// An animal comes for the apple, eats it, and three steps show where it went.
class UseApple final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto apple = images[0], coming = images[1], eating = images[2];
    const auto foreground = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(apple, 1));
    story.Wait(0.3f).Play(ses[1]).Then(FadeIn(coming, 0.8f));
    story.Wait(0.1f).Play(ses[2]).Then(FadeIn(eating, 0.8f));
    story.Wait(0.1f).Do(Vanish({apple, coming})).Play(ses[1]).Then(FadeOut(eating, 0.8f));
    story.Wait(0.6f).Then(FadeOut(foreground, 1));
    story.Wait(0.6f).Play(ses[3]).Then(FadeIn(images[3], 0.8f));
    for (const auto& step : {images[4], images[5]}) {
      story.Wait(0.7f).Play(ses[3]).Then(FadeIn(step, 0.8f));
    }
    story.Wait(1);
  }
};

/// The board is laid in place, and a wider look shows what that sets off.
class UseBoard final : public WiderLook {
 public:
  UseBoard() : WiderLook({}) {}
};

/// The coin goes into the slot, and a can drops into the tray.
class UseCoin final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto coin = images[0];
    const auto slot = canvasGroups[0], machine = canvasGroups[1];
    const auto can = transforms[0];

    story.Then(FadeIn(coin, 1)).Wait(0.1f).Play(ses[0]).Launch(FadeOut(coin, 1)).Wait(2.2f);
    story.Then(FadeOut(slot, 1)).With(FadeOut(machine, 1)).Wait(0.3f).Play(ses[1]).Wait(0.8f);
    story.Then(MoveByY(can, -100, 0.1f)).Then(MoveByY(can, 5, 0.01f)).Wait(0.5f);
  }
};

/// The juice is handed over and drunk.
class UseJuice final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto juice = images[0], drinking = images[1];

    story.Play(ses[0]).Then(FadeIn(juice, 1));
    story.Wait(0.3f).Play(ses[1]).Then(FadeIn(drinking, 0.8f)).Wait(0.6f);
  }
};

/// The needle pops a balloon, and what was inside falls.
class UseNeedle final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto needle = images[0], balloon = images[1], prize = images[2];
    const auto hand = transforms[0], falling = transforms[1];

    story.Then(FadeIn(needle, 1)).Wait(0.2f).Then(MoveTo(hand, {70, 145}, 0.2f));
    story.Play(ses[0]).Do(SetSprite(balloon, nullptr)).Launch(FadeIn(prize, 0));
    story.Then(MoveByY(falling, -300, 0.2f)).Wait(0.1f).Play(ses[1]);
    story.Then(FadeOut(needle, 0.5f)).Wait(0.6f);
  }
};

/// The net dips twice and comes up with its catch.
class UseNet final : public BobAndSwap {
 public:
  UseNet() : BobAndSwap({.wait = 0.6f}) {}
};

/// The key springs the padlock, and the door behind it opens.
class UsePadlockKey final : public UseInPark {
  /// A door has one picture, so a copy stands in for the closed one while the open one fades in.
  void Prepare() override {
    const auto door = doors[0];
    const SceneObject& picture = door->doorImage->Object();

    closedDoor = picture.Parent()->AddCopyOf(picture)->Need<Image>();
    closedDoor->Object().SetSiblingIndex(picture.SiblingIndex() + 1);
    closedDoor->sprite = door->closeSprite;
    door->doorImage->sprite = door->openSprite;
    door->doorCanvas->alpha = 0;
  }

  void Storyboard(Sequence& story) override {
    const auto keyIn = images[0], keyTurned = images[1], sprung = images[2], padlock = images[3];
    const auto closeUp = canvasGroups[0], openDoor = doors[0]->doorCanvas;

    story.Play(ses[0]).Then(FadeIn(keyIn, 1)).Wait(0.3f);
    story.Play(ses[1]).Then(FadeIn(keyTurned, 1)).Wait(0.3f);
    story.Play(ses[2]).Then(FadeIn(sprung, 1)).Wait(0.6f);
    story.Do(Vanish({keyIn, keyTurned})).Then(FadeOut(closeUp, 1)).With(FadeOut(padlock, 1));
    story.Wait(0.6f).Play(ses[3]).Then(FadeIn(openDoor, 1)).With(FadeOut(closedDoor, 1));
    story.Wait(0.6f).Do([this] { closedDoor->Object().Destroy(); });
  }

  Ref<Image> closedDoor;
};

/// The phone is held up and its screen comes on.
class UsePhone_1 final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto phone = images[0], screen = images[1];

    story.Then(FadeIn(phone, 1)).Wait(0.3f).Play(ses[0]).Then(FadeIn(screen, 0.8f)).Wait(0.6f);
  }

  void Finish() override {
    Complete();
    InvisibleAnimImage();
  }
};

/// The scissors snip twice, and what they cut falls away.
class UseScissors final : public UseAction {
 public:
  UseScissors() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto scissors = images[0], cut = images[1];
    const auto blade = transforms[0];

    story.Then(FadeIn(scissors, 0.8f)).Play(ses[0]);
    for (int snip = 0; snip < 2; ++snip) {
      story.Then(RotateBy(blade, -20, 0.3f)).Then(RotateBy(blade, 20, 0.3f));
    }
    story.Stop(ses[0]).Then(FadeOut(cut, 1)).Then(FadeOut(scissors, 1).After(0.6f));
  }
};

/// The bottle tips and pours its soap.
class UseSoapLiquid final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto bottle = images[0];
    const auto hand = transforms[0];
    const auto soap = particles[0];

    story.Then(FadeIn(bottle, 1)).Wait(0.5f).Then(RotateBy(hand, 20, 0.3f));
    story.Play(ses[0]).Play(soap).Wait(2.5f).Launch(FadeVolumeTo(ses[0], 0, 0.5f)).Stop(soap);
    story.Wait(0.5f).Then(FadeOut(bottle, 1)).Wait(0.5f);
  }
};

/// The watering can is filled at the tap.
class UseWateringcan final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto emptyCan = images[0], stream = images[1], brimming = images[2], fullCan = images[3];
    const auto tap = ses[0], water = ses[1];

    story.Then(FadeIn(emptyCan, 1)).Wait(0.3f).Play(tap);
    story.Wait(0.5f).Play(water).Then(FadeIn(stream, 1)).Wait(1).Then(FadeIn(brimming, 1));
    story.Launch(FadeVolumeTo(water, 0, 0.5f)).Then(FadeIn(fullCan, 0.5f)).Wait(0.8f);
    story.Do(Vanish({emptyCan, stream, brimming})).Then(FadeOut(fullCan, 1)).Wait(0.6f);
  }
};

/// The watering can sprinkles along its path, and something grows or is washed away.
class UseWateringcan_1 final : public UseInPark {
  void Storyboard(Sequence& story) override {
    const auto can = images[0], watered = images[1];
    const auto hand = transforms[0];
    const auto drops = particles[0];

    story.Then(FadeIn(can, 1)).Wait(0.5f).Then(RotateLocallyTo(hand, 20, 0.3f));
    story.Play(drops).Wait(0.3f).Play(ses[0]);
    story.Then(FollowPath(hand, paths[0].path, pathDuration, PathShape::Straight));
    story.Launch(FadeVolumeTo(ses[0], 0, 0.5f)).Stop(drops).Wait(0.3f).Then(FadeOut(can, 1));
    story.Wait(0.3f).Play(ses[1]);
    story.Do([this, watered] { Animate(FadeTo(watered, watered->color.a == 1 ? 0 : 1, 1)); });
    story.Wait(1.3f);
  }
};

/// The phone's keypad gives way to its answer.
class AnswerPhone final : public QuietAnswerAction {
 public:
  AnswerPhone() : QuietAnswerAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto keypad = canvasGroups[0];
    const auto reply = images[0];

    story.Then(FadeOut(keypad, 1)).Wait(0.3f).Play(ses[0]).Then(FadeIn(reply, 1)).Wait(0.2f);
  }
};

/// The gate comes into sight and opens, and the stage is over.
class AnswerDoor final : public CorrectAnswerAction {
 public:
  AnswerDoor() : CorrectAnswerAction({.wait = 0.7f, .ending = Ending::LeaveStageKeepingBanners}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto gate = canvasGroups[0];
    const auto openGate = images[0];

    gate->alpha = 0;
    gate->Object().Show();
    Animate(FadeIn(gate, 1));
    story.Wait(1.3f).Play(ses[0]).Launch(FadeIn(openGate, 1)).Wait(1.3f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<UseApple>("Park.UseApple");
  registry.Add<UseBoard>("Park.UseBoard");
  registry.Add<UseCoin>("Park.UseCoin");
  registry.Add<UseJuice>("Park.UseJuice");
  registry.Add<UseNeedle>("Park.UseNeedle");
  registry.Add<UseNet>("Park.UseNet");
  registry.Add<UsePadlockKey>("Park.UsePadlockKey");
  registry.Add<UsePhone_1>("Park.UsePhone_1");
  registry.Add<UseScissors>("Park.UseScissors");
  registry.Add<UseSoapLiquid>("Park.UseSoapLiquid");
  registry.Add<UseWateringcan>("Park.UseWateringcan");
  registry.Add<UseWateringcan_1>("Park.UseWateringcan_1");
  registry.Add<AnswerPhone>("Park.AnswerPhone");
  registry.Add<AnswerDoor>("Park.AnswerDoor");
}

}  // namespace Park
