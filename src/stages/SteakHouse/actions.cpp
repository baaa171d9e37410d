#include "core/item_dialog.h"
#include "stages/SteakHouse/stage.h"
#include "stages/twins/wider_look.h"

namespace SteakHouse {
namespace {

/// The air conditioner comes on and blows cool air for a while.
class AnswerAirCon final : public CorrectAnswerAction {
 public:
  AnswerAirCon() : CorrectAnswerAction({.wait = 0.7f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto panel = canvasGroups[0], leftWall = canvasGroups[1], rightWall = canvasGroups[2];
    const auto switchedOn = images[0], leftFlap = images[1], rightFlap = images[2];
    const auto leftDraught = particles[0], rightDraught = particles[1];

    story.Then(FadeOut(panel, 1));
    story.Wait(0.3f).Play(ses[0]).Then(FadeIn(switchedOn, 1));
    story.Wait(0.6f).Then(FadeOut(leftWall, 1)).With(FadeOut(rightWall, 1));
    story.With(FadeIn(leftFlap, 1)).With(FadeIn(rightFlap, 1));
    story.Wait(0.3f).Do(PlayAll({leftDraught, rightDraught}));
    story.Wait(1.7f).Do(StopAndClear(leftDraught)).Do(StopAndClear(rightDraught));
    story.Then(FadeIn(leftWall, 1)).With(FadeIn(rightWall, 1));
  }
};

/// The Bellstar rolls in from the left and comes to rest as its sound dies away.
class AnswerBellstar final : public CorrectAnswerAction {
 public:
  AnswerBellstar() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto bellstar = images[0];
    const auto carriage = transforms[0];
    const auto closeUp = canvasGroups[0], frame = canvasGroups[1];
    const auto rumble = ses[0];

    Animate(FadeIn(bellstar, 0));
    Animate(MoveTo(carriage, {-475, 0}, 0));
    story.Then(FadeOut(closeUp, 1)).With(FadeOut(frame, 1));
    story.Wait(0.5f).Do(PlayAll(particles)).Play(rumble).Launch(FadeVolumeTo(rumble, 0, 4));
    story.Then(MoveTo(carriage, {0, 0}, 4));
    story.Wait(0.5f).Then(FadeIn(closeUp, 0.5f)).With(FadeIn(frame, 0.5f));
  }
};

/// The elevator arrives and opens, someone steps in, and the stage is over.
class AnswerElevator final : public CorrectAnswerAction {
 public:
  AnswerElevator()
      : CorrectAnswerAction({.wait = 0.7f, .ending = Ending::LeaveStageKeepingBanners}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto panel = canvasGroups[0];
    const auto closed = images[0], open = images[1], inside = images[2];

    story.Then(FadeOut(panel, 0.5f));
    story.Wait(0.5f).Then(FadeOut(closed, 0.5f)).With(FadeIn(open, 0.5f));
    story.Play(ses[0]).Wait(0.8f).Play(ses[1]).Then(FadeIn(inside, 0.5f)).Wait(0.5f);
  }
};

/// The cash register rings and its drawer opens.
class AnswerRegister final : public CorrectAnswerAction {
 public:
  AnswerRegister() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto keys = canvasGroups[0];
    const auto drawer = images[0];

    story.Then(FadeOut(keys, 0.5f)).Wait(0.5f).Play(ses[0]).Then(FadeIn(drawer, 0.5f)).Wait(0.5f);
  }
};

/// The code is keyed in, and a wider look shows all that it has unlocked.
class UseCode final : public WiderLook {
 public:
  UseCode() : WiderLook({.closeUps = 2, .outcomes = 6}) {}
};

/// The coin goes into the machine, the handle turns twice, and a capsule drops out and opens in
/// the item dialog.
class UseCoin final : public UseAction {
 public:
  UseCoin() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto coin = images[0], handle = images[1], inMachine = images[2], opened = images[3];
    const auto machine = canvasGroups[0], dialogPicture = canvasGroups[1];
    const auto capsule = transforms[0];

    story.Then(FadeIn(coin, 0.5f)).Wait(0.5f).Play(ses[0]).Then(FadeOut(coin, 0.5f)).Wait(0.5f);
    for (int turn = 0; turn < 2; ++turn) {
      Flash(story.Play(ses[1]), handle, {.in = 0.5f, .hold = 0.3f, .out = 0.5f});
    }
    story.Wait(0.5f).Then(FadeOut(machine, 0.5f));
    story.Wait(0.5f).Then(MoveTo(capsule, {0, 162}, 0.1f));
    story.Play(ses[2]).Then(MoveBy(capsule, {0, 5}, 0.01f));
    story.Wait(0.5f).Then(FadeOut(inMachine, 0.5f));
    story.Do(Show(&dialogPicture->Object())).Launch(FadeIn(dialogPicture, 0));
    story.Do([] { ItemDialog::instance->OpenDialog(); }).Play(getItemSound);
    story.Wait(0.5f).Play(ses[3]).Then(FadeIn(opened, 0.5f)).Wait(0.5f);
  }
};

/// The spatula turns the steak over three times on the sizzling plate; the lights go out, and
/// when they come back the plate is cleared and something sparkles.
class UseHera final : public UseAction {
 public:
  UseHera() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto spatula = images[0], onPlate = images[1], flipping = images[2];
    const auto sizzle = ses[2], flip = ses[3];

    story.Play(ses[0]).Then(FadeIn(spatula, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(onPlate, 0.5f));
    story.Wait(0.5f).Play(sizzle);
    for (int turn = 0; turn < 3; ++turn) {
      Flash(story.Play(flip), flipping, {.in = 0.3f, .out = 0.3f});
    }
    story.Then(FadeIn(blackImage, 0.5f)).Wait(1).Stop(sizzle);
    story.Do([this] {
      DisableSupplementsManager();
      InvisibleAnimImage();
    });
    story.Do(PlayAll(particles)).Then(FadeOut(blackImage, 0.5f));
  }

  void Finish() override {
    Complete();
    EnableSupplementsManager();
  }
};

/// Something is put in place with a sound, and then another shows what came of it.
class PutInPlace : public UseAction {
 protected:
  PutInPlace() : UseAction({.wait = 0.5f}) {}

  virtual void Outcome(Sequence& story) = 0;

 private:
  void Storyboard(Sequence& story) final {
    const auto item = images[0];

    story.Play(ses[0]).Then(FadeIn(item, 0.5f)).Wait(0.5f).Play(ses[1]);
    Outcome(story);
    story.Wait(0.5f);
  }
};

/// The tape mends the tear, and the strip sticks down.
class UseTape final : public PutInPlace {
  void Outcome(Sequence& story) override {
    const auto mended = images[1], strip = images[2];

    story.Then(FadeIn(mended, 1)).Then(FadeIn(strip, 0.2f));
  }
};

/// The vanilla goes into the ice cream.
class UseVanilla final : public PutInPlace {
  void Outcome(Sequence& story) override {
    const auto flavoured = images[1];

    story.Then(FadeIn(flavoured, 0.5f));
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerAirCon>("SteakHouse.AnswerAirCon");
  registry.Add<AnswerBellstar>("SteakHouse.AnswerBellstar");
  registry.Add<AnswerElevator>("SteakHouse.AnswerElevator");
  registry.Add<AnswerRegister>("SteakHouse.AnswerRegister");
  registry.Add<UseCode>("SteakHouse.UseCode");
  registry.Add<UseCoin>("SteakHouse.UseCoin");
  registry.Add<UseHera>("SteakHouse.UseHera");
  registry.Add<UseTape>("SteakHouse.UseTape");
  registry.Add<UseVanilla>("SteakHouse.UseVanilla");
}

}  // namespace SteakHouse
