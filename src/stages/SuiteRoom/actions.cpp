#include "core/door.h"
#include "stages/SuiteRoom/stage.h"

namespace SuiteRoom {
namespace {

/// The pepper mill's cover lifts away and what it hid comes into view.
class AnswerPepper final : public CorrectAnswerAction {
 public:
  AnswerPepper() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto closed = images[0], open = images[1];
    const auto cover = canvasGroups[0], coverShade = canvasGroups[1];

    story.Then(FadeOut(cover, 1)).With(FadeOut(coverShade, 1));
    story.Wait(0.5f).Play(ses[0]).Then(FadeOut(closed, 1)).With(FadeIn(open, 1));
  }
};

/// The telephone rings, and a close-up of the call shows the caller's lines one after another.
class PhoneCall : public CorrectAnswerAction {
 protected:
  explicit PhoneCall(int ringing) : CorrectAnswerAction({}), ringing(ringing) {}

  /// What the caller says after the first two lines, up to the moment the close-up fades.
  virtual void RestOfCall(Sequence& story) = 0;

 private:
  void Storyboard(Sequence& story) final {
    const auto bell = images[ringing], firstLine = images[0], secondLine = images[1];
    const auto closeUp = objects[0];
    const auto call = canvasGroups[0];

    story.Play(ses[0]).Then(FadeIn(bell, 1)).Then(FadeOut(bell, 1));
    story.Wait(0.2f).Do(Show(closeUp)).Do(SetAlpha(call, 0)).Then(FadeIn(call, 1));
    story.Wait(0.3f).Play(ses[1]).Then(FadeIn(firstLine, 1));
    story.Play(ses[2]).Then(FadeIn(secondLine, 0.8f)).With(FadeOut(firstLine, 0.8f));
    RestOfCall(story);
    story.Then(FadeOut(call, 1)).Do(Hide(closeUp)).Do(SetAlpha(call, 1));
  }

  int ringing;
};

/// A call of three lines, the last of which leaves two notes on screen.
class AnswerPhone final : public PhoneCall {
 public:
  AnswerPhone() : PhoneCall(5) {}

 private:
  void RestOfCall(Sequence& story) override {
    const auto secondLine = images[1], thirdLine = images[2], note = images[3], number = images[4];

    story.Play(ses[3]).Then(FadeIn(thirdLine, 0.8f)).With(FadeOut(secondLine, 0.8f));
    story.Wait(0.3f).Play(ses[1]);
    story.Then(FadeOut(thirdLine, 1)).With(FadeIn(note, 0)).With(FadeIn(number, 0)).Wait(0.5f);
  }
};

/// A call of two lines.
class AnswerPhone_1 final : public PhoneCall {
 public:
  AnswerPhone_1() : PhoneCall(2) {}

 private:
  void RestOfCall(Sequence& story) override {
    const auto receiver = canvasGroups[1];

    story.Wait(0.3f).Do(SetAlpha(receiver, 0));
  }
};

/// The card goes into the reader, and a close-up shows the screen lighting up.
class UseCard final : public UseAction {
 public:
  UseCard() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto card = images[0], screen = images[1], unlocked = images[5];
    const auto closeUp = objects[0];
    const auto reader = canvasGroups[0], slot = canvasGroups[1];

    story.Play(ses[0]).Then(FadeIn(card, 1));
    story.Wait(0.3f).Do(Show(closeUp)).Do(SetAlpha(reader, 0)).Then(FadeIn(reader, 1));
    story.Play(ses[1]).Then(FadeIn(screen, 1));
    for (const int light : {2, 3, 4}) story.With(FadeIn(images[light], 1));
    story.Wait(0.5f).Then(FadeOut(reader, 1)).With(FadeTo(slot, 0, 0)).With(FadeIn(unlocked, 1));
    story.Do(Hide(closeUp));
  }
};

/// The chip goes in, something lights up, and the chip's picture gives way to the next.
class UseChip final : public UseAction {
 public:
  UseChip() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto chip = images[0], inserted = images[1], glow = images[2], after = images[3];

    story.Play(ses[0]).Then(FadeIn(chip, 0.8f)).With(FadeIn(inserted, 0.8f));
    story.Wait(0.3f).Then(FadeIn(glow, 1));
    story.Wait(0.3f).Play(ses[0]);
    story.Then(FadeOut(glow, 0.8f)).With(FadeIn(after, 0)).With(FadeOut(inserted, 0));
    story.Wait(0.4f);
  }
};

/// A button of the controller is pressed, and the game on screen changes.
class UseController final : public UseAction {
 public:
  UseController() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto controller = images[0], screen = images[1];
    const auto button = transforms[0];

    story.Then(FadeIn(controller, 0.8f));
    story.Wait(0.3f).Play(ses[0]).Then(MoveTo(button, {0, -15}, 0.15f));
    story.Then(MoveTo(button, {0, 0}, 0.1f));
    story.Wait(0.8f).Play(ses[1]).Then(FadeIn(screen, 1)).With(FadeOut(controller, 1).After(0.5f));
  }
};

/// The flower is set down, and the door beside it swings the other way.
class UseFlower final : public UseAction {
 public:
  UseFlower() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto inVase = images[0], inHand = images[1];
    const auto door = doors[0];

    story.Then(FadeIn(inVase, 1));
    story.Wait(0.5f).Do([door] {
      door->duration = 0.3f;
      door->OpenClose();
    });
    story.Wait(0.8f).Then(FadeOut(inHand, 0.8f));
    // Leaves the door switching at once from now on, whatever the scene had given it.
    story.Do([door] { door->duration = 0; });
  }
};

/// Wine is poured twice, and each time the glass fills in three steps.
class UseWine final : public UseAction {
 public:
  UseWine() : UseAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto bottle = images[0];

    story.Then(FadeIn(bottle, 0.8f));
    for (const int glass : {1, 4}) {
      PlayDyingAway(story, ses[0], 1.3f, 1, Ease::Linear).Then(FadeIn(images[glass], 1));
      story.Wait(0.3f).Then(FadeIn(images[glass + 1], 0.8f));
      story.Wait(0.3f).Then(FadeIn(images[glass + 2], 0.8f));
    }
  }
};

/// The note just given lingers over the item dialog and fades away.
class GetNote final : public GetItemAnimation {
  void Storyboard(Sequence& story) override {
    const auto note = canvasGroups[0];

    note->alpha = 1;
    story.Wait(0.5f).Play(ses[0]).Then(FadeOut(note, 0.8f));
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerPepper>("SuiteRoom.AnswerPepper");
  registry.Add<AnswerPhone>("SuiteRoom.AnswerPhone");
  registry.Add<AnswerPhone_1>("SuiteRoom.AnswerPhone_1");
  registry.Add<UseCard>("SuiteRoom.UseCard");
  registry.Add<UseChip>("SuiteRoom.UseChip");
  registry.Add<UseController>("SuiteRoom.UseController");
  registry.Add<UseFlower>("SuiteRoom.UseFlower");
  registry.Add<UseWine>("SuiteRoom.UseWine");
  registry.Add<GetNote>("SuiteRoom.GetNote");
}

}  // namespace SuiteRoom
