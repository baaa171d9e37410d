#include "core/door.h"
#include "core/particle_manager.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "puzzles/answer.h"
#include "stages/PublicBath/stage.h"

namespace PublicBath {
namespace {

/// Particles that appear out of nothing and grow clear beside the story.
Sequence& FadeInAsTheyStart(Sequence& story, const Ref<ParticleSystem>& particle, float seconds,
                            Ease ease = Ease::Linear) {
  return story.Do(SetAlpha(particle, 0))
      .Play(particle)
      .Launch(FadeIn(particle, seconds).Easing(ease));
}

/// The bath house takes its time over every item.
class UseInBath : public UseAction {
 protected:
  explicit UseInBath(Ending ending = Ending::Complete)
      : UseAction({.wait = 0.6f, .ending = ending}) {}
};

/// The bottle is opened and poured, and put away again.
class UseBottle final : public UseInBath {
  void Storyboard(Sequence& story) override {
    const auto bottle = images[0], pouring = images[1], before = images[2];

    story.Play(ses[0]).Then(FadeIn(bottle, 1));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(pouring, 1));
    story.Wait(2).Then(FadeOut(pouring, 1));
    story.Wait(0.5f).Play(ses[2]).Then(FadeOut(bottle, 1)).With(FadeOut(before, 1)).Wait(0.5f);
  }
};

/// A button of the controller is pressed, and something answers with a blink that quickens.
class UseController final : public UseInBath {
  void Storyboard(Sequence& story) override {
    const auto controller = images[0], answering = images[1];
    const auto button = transforms[0];

    story.Then(FadeIn(controller, 0.8f)).Wait(0.3f).Play(ses[0]);
    story.Then(MoveTo(button, {0, -15}, 0.15f)).Then(MoveTo(button, {0, 0}, 0.1f));
    story.Wait(0.5f).Then(FadeOut(controller, 1));
    for (const auto& [seconds, times] : {std::pair{0.3f, 2}, {0.2f, 2}, {0.1f, 3}}) {
      for (int blink = 0; blink < times; ++blink) {
        story.Then(FadeIn(answering, seconds).Linear()).Then(FadeOut(answering, seconds).Linear());
      }
    }
  }
};

/// The faucet is fitted and turned on, and the water runs until it quietens.
class UseFaucet final : public UseInBath {
  void Storyboard(Sequence& story) override {
    const auto faucet = images[0], filled = images[1];
    const auto water = particles[0];
    const auto running = ses[2];

    story.Play(ses[0]).Then(FadeIn(faucet, 1));
    story.Wait(0.5f).Play(ses[1]);
    story.Wait(0.3f).Play(running).Play(water);
    story.Wait(3).Launch(FadeVolumeTo(running, 0, 0.5f)).Then(FadeIn(filled, 1)).Wait(0.6f);
  }
};

/// The net scoops up what was floating.
class UseNet final : public UseInBath {
  void Storyboard(Sequence& story) override {
    const auto net = images[0], scooped = images[1];
    const auto floating = particles[0];

    story.Play(ses[0]).Then(FadeIn(net, 1));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(scooped, 1)).With(FadeOut(floating, 0)).Wait(0.7f);
  }
};

/// A letter goes up on the sign. Once the sign is whole, the door comes into view and opens.
class HangLetter : public UseInBath {
 public:
  Ref<Door> door;

  void Describe(Fields& fields) override {
    UseInBath::Describe(fields);
    fields("door", door);
  }

 protected:
  explicit HangLetter(float signIsWhole) : signIsWhole(signIsWhole) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto letter = images[0], wholeSign = images[1];
    const auto closeUp = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(letter, 1)).Wait(0.6f);
    if (!SignIsWhole()) return;

    story.Then(FadeIn(wholeSign, 1)).With(FadeOut(closeUp, 1)).Wait(0.5f);
    story.Do([this] { Gate().particleManage = false; }).Play(door->doorSound);
    story.Do([this] { door->AppearParticle(); });
    story.Then(FadeIn(door->doorCanvas, 1)).Wait(0.6f);
  }

  // The region may be what makes the sign whole, so it is asked again once it has had its say.
  void Finish() override {
    Complete();
    if (!SignIsWhole()) return;
    Room::instance->GoBack();
    Gate().particleManage = true;
    door->Open();
  }

  bool SignIsWhole() const { return SaveManager::instance->CheckEnableFlag(signIsWhole); }

  /// While it is off, the door's particles play on although their view is not the current one.
  ParticleManager& Gate() const { return *door->Object().Parent()->Need<ParticleManager>(); }

  float signIsWhole;
};

/// The O goes up on the sign.
class UseO final : public HangLetter {
 public:
  UseO() : HangLetter(27) {}
};

/// The U goes up on the sign.
class UseU final : public HangLetter {
 public:
  UseU() : HangLetter(28) {}
};

/// The towel is taken, and the stage is over.
class UseTowel final : public UseInBath {
 public:
  UseTowel() : UseInBath(Ending::LeaveStageKeepingBanners) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto towel = images[0];

    story.Play(ses[0]).Then(FadeIn(towel, 1)).Wait(1.3f);
  }
};

/// The covers lift off the bath in clouds of steam, the water pours in, and the bath is whole
/// again.
class AnswerBath final : public CorrectAnswerAction {
 public:
  AnswerBath() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto pouring = ses[0];
    const auto filledSteam = particles[3];

    for (int k = 0; k < 3; ++k) {
      story.Launch(FadeOut(canvasGroups[k], 1));
      FadeInAsTheyStart(story, particles[k], 1);
    }
    PlayDyingAway(story.Wait(1.2f), pouring, 1, 1, Ease::Linear);
    story.Do(PlayAll({filledSteam, particles[4], particles[5]}));
    story.Wait(3.2f).Launch(FadeIn(canvasGroups[1], 1)).Launch(FadeIn(canvasGroups[2], 1));
    // As the last particles start, the steam that came with the water thins out and gathers again.
    story.Do(SetAlpha(filledSteam, 0)).Play(particles[6]).Launch(FadeIn(filledSteam, 1).Linear());
    story.Wait(0.5f);
  }
};

/// Steam rises, and the pictures that were shown and those that were hidden change places.
class AnswerBathInput final : public QuietAnswerAction {
 public:
  AnswerBathInput() : QuietAnswerAction({}) {}

  void Describe(Fields& fields) override {
    QuietAnswerAction::Describe(fields);
    fields("duration", duration);
  }

 private:
  void Storyboard(Sequence& story) override {
    const auto panel = canvasGroups[0];
    const auto steam = particles[0];

    story.Launch(FadeOut(panel, 0.7f));
    FadeInAsTheyStart(story, steam, 1, Ease::OutQuad);
    story.Wait(1.2f).Play(ses[0]);
    SwapImages(story, duration);
    story.Wait(0.5f);
  }

  /// Of the swap.
  float duration = 0.2f;
};

/// The lid slides off and the bath steams.
class AnswerBathLid final : public QuietAnswerAction {
 public:
  AnswerBathLid() : QuietAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto panel = canvasGroups[0];
    const auto lid = images[0];
    const auto steam = {particles[0], particles[1]};

    story.Then(FadeOut(panel, 0.7f));
    for (const auto& puff : steam) story.Do(SetAlpha(puff, 0));
    story.Wait(0.7f).Play(ses[0]).Launch(FadeOut(lid, 0.7f));
    for (const auto& puff : steam) story.Launch(FadeIn(puff, 1.2f).Linear()).Play(puff);
    story.Wait(0.7f);
  }
};

/// The brush scrubs, and the grime gives way to what was under it. As that opens, the door on
/// object 0 shuts.
class AnswerBrush final : public QuietAnswerAction {
 public:
  AnswerBrush() : QuietAnswerAction({}) {}

  void Describe(Fields& fields) override {
    QuietAnswerAction::Describe(fields);
    fields("duration", duration);
  }

 private:
  void Prepare() override { uncovered = Door::Of(*Object().Need<Answer>()->openTouch); }

  void Storyboard(Sequence& story) override {
    const auto brushing = canvasGroups[0], dirty = canvasGroups[1], clean = canvasGroups[2];

    Animate(FadeOut(brushing, 0.7f).Linear());
    story.Wait(1.2f).Play(uncovered->doorSound);
    story.Launch(FadeOut(dirty, duration).Linear()).Launch(FadeIn(clean, duration).Linear());
    story.Wait(0.5f);
  }

  void Finish() override {
    Complete();
    objects[0]->Need<Door>()->Close();
  }

  /// Of the change from dirty to clean.
  float duration = 0.2f;
  Ref<Door> uncovered;
};

/// The timer is set to its last minutes and runs down to its ring.
class AnswerTimer final : public CorrectAnswerAction {
 public:
  AnswerTimer() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto hand = transforms[0];
    const auto panel = canvasGroups[0];

    story.Do([hand] { hand->rotation = -78; }).Launch(FadeOut(panel, 1));
    FadeInAsTheyStart(story, particles[0], 1);
    story.Wait(0.4f).Then(RotateBy(hand, -12, 2).Linear()).Play(ses[0]).Wait(0.6f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<UseBottle>("PublicBath.UseBottle");
  registry.Add<UseController>("PublicBath.UseController");
  registry.Add<UseFaucet>("PublicBath.UseFaucet");
  registry.Add<UseNet>("PublicBath.UseNet");
  registry.Add<UseO>("PublicBath.UseO");
  registry.Add<UseU>("PublicBath.UseU");
  registry.Add<UseTowel>("PublicBath.UseTowel");
  registry.Add<AnswerBath>("PublicBath.AnswerBath");
  registry.Add<AnswerBathInput>("PublicBath.AnswerBathInput");
  registry.Add<AnswerBathLid>("PublicBath.AnswerBathLid");
  registry.Add<AnswerBrush>("PublicBath.AnswerBrush");
  registry.Add<AnswerTimer>("PublicBath.AnswerTimer");
}

}  // namespace PublicBath
