#include "stages/School/stage.h"
#include "stages/twins/peeking_animal.h"

namespace School {
namespace {

/// A solved puzzle at school: a moment's pause, then with sound 0 what it opened fades in beside
/// the story, and time to look at it.
class SchoolAnswer : public CorrectAnswerAction {
 protected:
  SchoolAnswer() : CorrectAnswerAction({.wait = 0.7f}) {}

  template <class T>
  Sequence& Reveal(Sequence& story, float pause, const Ref<T>& opened, float linger) const {
    return story.Wait(pause).Play(ses[0]).Launch(FadeIn(opened, 1)).Wait(linger);
  }

  /// Shown, but still transparent.
  static void Unveil(const Ref<CanvasGroup>& group) {
    group->alpha = 0;
    group->Object().Show();
  }
};

/// The bag's lock fades away and the bag lies open.
class AnswerBag final : public SchoolAnswer {
  void Storyboard(Sequence& story) override {
    const auto lock = canvasGroups[0];
    const auto openBag = images[0];

    Animate(FadeOut(lock, 1));
    Reveal(story, 1.3f, openBag, 0.8f);
  }
};

/// A wider look at the clock comes up, and then what the clock has let out.
class AnswerClock final : public SchoolAnswer {
  void Storyboard(Sequence& story) override {
    const auto widerLook = canvasGroups[0], released = canvasGroups[1];

    Unveil(widerLook);
    Unveil(released);
    Animate(FadeIn(widerLook, 1));
    Reveal(story, 1.3f, released, 1.3f);
  }
};

/// The device's keys fade away and its screen answers.
class AnswerDevice final : public SchoolAnswer {
  void Storyboard(Sequence& story) override {
    const auto keys = canvasGroups[0];
    const auto screen = images[0];

    story.Then(FadeOut(keys, 1));
    Reveal(story, 0.8f, screen, 1.3f);
  }
};

/// The door's lock fades away and the door stands open.
class AnswerDoor final : public SchoolAnswer {
  void Storyboard(Sequence& story) override {
    const auto lock = canvasGroups[0], openDoor = canvasGroups[1];

    Unveil(openDoor);
    Animate(FadeOut(lock, 1));
    Reveal(story, 1.3f, openDoor, 1.3f);
  }
};

/// The beaver looks out after a wrong answer.
class WrongAnswerBeaver final : public PeekingAnimal {};

}  // namespace

void AddAnswers(Registry& registry) {
  registry.Add<AnswerBag>("School.AnswerBag");
  registry.Add<AnswerClock>("School.AnswerClock");
  registry.Add<AnswerDevice>("School.AnswerDevice");
  registry.Add<AnswerDoor>("School.AnswerDoor");
  registry.Add<WrongAnswerBeaver>("School.WrongAnswerBeaver");
}

}  // namespace School
