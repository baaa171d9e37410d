#include "core/item_dialog.h"
#include "stages/RamenShop/stage.h"

namespace RamenShop {
namespace {

constexpr Staging kItemUse{.wait = 0.4f};

/// The lantern's cover comes off, and what hung inside it drops to the floor.
class AnswerChochin final : public CorrectAnswerAction {
 public:
  AnswerChochin() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto cover = canvasGroups[0];
    const auto falling = images[0];
    const auto drop = transforms[0];

    story.Then(FadeOut(cover, 0.8f)).Wait(0.5f).Then(FadeIn(falling, 0));
    story.Play(ses[0]).Then(MoveByY(drop, -600, 0.5f)).Play(ses[1]).Wait(1.2f);
  }
};

/// The net is put together, glittering, and dips twice to come up with its catch.
class AnswerNet final : public CorrectAnswerAction {
 public:
  AnswerNet() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto net = canvasGroups[0];
    const auto firstDip = images[0], catchInNet = images[1], resting = images[2];
    const auto waiting = images[3];
    const auto glitter = particles[0];

    story.Do(SetAlpha(net, 0)).Do(Show(objects[0])).Do(SetAlpha(glitter, 0)).Play(glitter);
    story.Then(FadeIn(net, 0.8f)).With(FadeIn(glitter, 0.8f));
    story.Play(ses[0]).Then(FadeIn(firstDip, 0.6f)).With(FadeOut(resting, 0.6f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(catchInNet, 0.6f));
    story.With(FadeOut(firstDip, 0.6f)).With(FadeOut(waiting, 0));
  }
};

/// The bowl is served, and its toppings and its steam clear away with it.
class AnswerRamen final : public CorrectAnswerAction {
 public:
  AnswerRamen() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto served = images[0];
    const auto counter = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(served, 0.6f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeOut(served, 0.6f)).With(FadeOut(counter, 0.6f));
    for (const auto& steam : particles) story.With(FadeOut(steam, 0.6f).Linear());
    // What was laid on the bowl goes with it: the keypad keeps its own pictures lit otherwise.
    for (std::size_t topping = 1; topping < images.size(); ++topping) {
      story.With(FadeOut(images[topping], 0.6f));
    }
  }
};

/// The shutter rattles up and the shop behind it comes into view.
class AnswerShutter final : public CorrectAnswerAction {
 public:
  AnswerShutter() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto shutter = canvasGroups[0], shop = canvasGroups[1], inShop = canvasGroups[2];
    const auto rolledUp = images[0];

    story.Then(FadeOut(shutter, 0.8f)).With(FadeOut(shop, 0)).With(FadeOut(inShop, 0));
    story.Wait(0.5f).Play(ses[0]).Then(FadeIn(rolledUp, 0.6f));
    story.Wait(0.5f).Then(FadeIn(shop, 0.8f)).Launch(FadeIn(inShop, 0));
  }
};

/// The meal ticket comes out with the item dialog, and the stage is over.
class GetTicket final : public TouchAction {
 public:
  GetTicket() : TouchAction({.ending = Ending::LeaveStage}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto ticket = canvasGroups[0];

    story.Do(Show(&ticket->Object())).Launch(FadeIn(ticket, 0));
    story.Do([] { ItemDialog::instance->OpenDialog(); }).Play(getItemSound).Wait(1);
  }
};

/// A hand makes two moves with an item, the view goes dark, and light returns on what it changed.
class InTheDark : public UseAction {
 protected:
  struct Cues {
    int firstSound;
    int secondSound;
    int lightSound;
    /// The picture that shows what changed.
    int changed;
  };

  explicit InTheDark(Cues cues) : UseAction(kItemUse), cues(cues) {}

  /// What else is changed as the light returns.
  virtual void AsLightReturns(Sequence& /*story*/) {}

 private:
  void Storyboard(Sequence& story) final {
    const auto firstMove = images[0], secondMove = images[1], changed = images[cues.changed];

    story.Play(ses[cues.firstSound]).Then(FadeIn(firstMove, 0.6f));
    story.Wait(0.5f).Play(ses[cues.secondSound]).Then(FadeIn(secondMove, 0.6f));
    story.Wait(0.5f).Then(FadeIn(blackImage, 0.6f)).Launch(FadeIn(changed, 0)).Wait(1);
    story.Play(ses[cues.lightSound]);
    AsLightReturns(story);
    story.Then(FadeOut(blackImage, 1)).Wait(0.4f);
  }

  Cues cues;
};

/// The chopsticks are picked up and used, and it is all eaten by the time one can see again.
class UseChopsticks final : public InTheDark {
 public:
  UseChopsticks() : InTheDark({.firstSound = 3, .secondSound = 0, .lightSound = 2, .changed = 2}) {}
};

/// The rice paddle serves out the rice, and the light returns on the bowls filled.
class UseShamoji final : public InTheDark {
 public:
  UseShamoji() : InTheDark({.firstSound = 1, .secondSound = 0, .lightSound = 4, .changed = 3}) {}

 private:
  void AsLightReturns(Sequence& story) override {
    story.Do([served = objects] {
      for (const auto& object : served) object->Show();
    });
  }
};

/// The noodles go into the pot, are lifted out, drained and topped, and the bowl is ready.
class UseRamen final : public UseAction {
 public:
  UseRamen() : UseAction(kItemUse) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto intoPot = images[0], lifted = images[1], drained = images[2], inBowl = images[3];
    const auto topped = images[4];

    story.Then(FadeIn(intoPot, 0.6f));
    story.Wait(0.5f).Play(ses[0]).Then(FadeIn(lifted, 0.6f));
    story.Wait(0.5f).Play(ses[1]).Then(FadeIn(drained, 0.6f)).Then(FadeIn(inBowl, 0.6f));
    story.Wait(0.5f).Then(FadeIn(topped, 0.6f)).Wait(0.4f);
  }
};

/// The soup spoon scoops from the pot twice and pours into the bowl.
class UseRenge final : public UseAction {
 public:
  UseRenge() : UseAction(kItemUse) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto spoon = images[0], dipped = images[1], scooped = images[2], poured = images[3];
    const auto filled = images[4];
    const auto scoop = ses[1];

    story.Then(FadeIn(spoon, 0.6f));
    story.Wait(0.5f).Play(ses[0]).Then(FadeIn(dipped, 0.6f));
    story.Wait(0.5f).Play(scoop).Then(FadeIn(scooped, 0.6f));
    story.Wait(0.5f).Then(FadeOut(scooped, 0.6f));
    story.Wait(0.5f).Play(scoop).Then(FadeIn(poured, 0.6f));
    story.Wait(0.5f).Play(ses[2]).Then(FadeIn(filled, 0.6f)).Wait(0.4f);
  }
};

/// The scissors snip twice, the cut part falls away, and what it held comes free.
class UseScissors final : public UseAction {
 public:
  UseScissors() : UseAction(kItemUse) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto scissors = images[0], uncut = images[1], tied = images[2], freed = images[3];
    const auto blades = transforms[0];
    const auto wrapping = canvasGroups[0];
    const auto snipping = ses[0];

    story.Then(FadeIn(scissors, 0.6f)).Wait(0.2f).Play(snipping);
    for (int snip = 0; snip < 2; ++snip) {
      story.Then(RotateBy(blades, -20, 0.3f)).Then(RotateBy(blades, 20, 0.3f));
    }
    story.Stop(snipping).Wait(0.5f);
    story.Then(FadeOut(uncut, 0.6f)).With(FadeOut(scissors, 0.6f).After(0.4f));
    story.Then(FadeOut(wrapping, 0.8f)).With(FadeOut(tied, 0));
    story.Play(ses[1]).Then(FadeIn(freed, 0.6f)).Wait(0.4f);
  }
};

/// The coin goes into the machine, and what it bought drops out.
class UseYen final : public UseAction {
 public:
  UseYen() : UseAction(kItemUse) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto coin = images[0], bought = images[1], lit = images[2];
    const auto slot = canvasGroups[0];

    story.Then(FadeIn(coin, 0.6f)).Wait(0.1f).Play(ses[0]).Then(FadeOut(coin, 0.6f));
    story.Wait(0.5f).Then(FadeOut(slot, 0.8f));
    story.Wait(0.3f).Play(ses[1]).Then(FadeIn(bought, 0.6f)).With(FadeIn(lit, 0.6f)).Wait(0.4f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerChochin>("RamenShop.AnswerChochin");
  registry.Add<AnswerNet>("RamenShop.AnswerNet");
  registry.Add<AnswerRamen>("RamenShop.AnswerRamen");
  registry.Add<AnswerShutter>("RamenShop.AnswerShutter");
  registry.Add<GetTicket>("RamenShop.GetTicket");
  registry.Add<UseChopsticks>("RamenShop.UseChopsticks");
  registry.Add<UseRamen>("RamenShop.UseRamen");
  registry.Add<UseRenge>("RamenShop.UseRenge");
  registry.Add<UseScissors>("RamenShop.UseScissors");
  registry.Add<UseShamoji>("RamenShop.UseShamoji");
  registry.Add<UseYen>("RamenShop.UseYen");
}

}  // namespace RamenShop
