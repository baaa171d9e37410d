#include "actions/animation.h"
#include "stages/SantaHouse/stage.h"

namespace SantaHouse {
namespace {

/// A solved puzzle that, 1.2 s in, turns every picture that is fully shown or fully hidden into the
/// other while its sound plays. The flags keep their hands off those pictures until the answer's
/// effects are applied.
template <class Answer>
class Transformation : public Answer {
 public:
  /// Of each picture's turn.
  float duration = 0.2f;

  void Describe(Fields& fields) override {
    Answer::Describe(fields);
    fields("duration", duration);
  }

 protected:
  Transformation() : Answer(Staging{}) {}

  Sequence& Transform(Sequence& story, Cue cue) {
    story.Wait(1.2f).Do(std::move(cue));
    this->SwapImages(story, duration);
    return story;
  }
};

/// The curtain's close-up fades, and with a sound and two bursts of sparkle the room changes.
class AnswerCurtain final : public Transformation<QuietAnswerAction> {
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0];
    const auto sparkles = PlayAll({particles[0], particles[1]});

    story.Launch(FadeOut(closeUp, 0.7f));
    Transform(story, [chime = ses[0], sparkles] {
      chime->Play();
      sparkles();
    }).Wait(1);
  }
};

/// The stove's close-up fades, and the stove lights: its loops' flames all start as it changes.
class AnswerStove final : public Transformation<CorrectAnswerAction> {
  /// Should the scene give no canvas group, the stove's own object fades.
  void Prepare() override { canvasGroups.push_back(Object().Add<CanvasGroup>()); }

  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0];

    Animate(FadeOut(closeUp, 0.7f).Linear());
    Transform(story, [this] {
      ses[0]->Play();
      for (const auto& loop : relatedAnims) PlayAll(loop->particles)();
    }).Wait(0.5f);
  }
};

/// The score's close-up gives way to the note it hid.
class AnswerNote final : public CorrectAnswerAction {
 public:
  AnswerNote() : CorrectAnswerAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0], note = canvasGroups[1];

    story.Then(FadeOut(closeUp, 1)).Wait(0.3f).Play(ses[0]).Then(FadeIn(note, 1)).Wait(0.2f);
  }
};

/// The pan drops and tips, and lands with what it was hiding.
class AnswerPan final : public CorrectAnswerAction {
 public:
  AnswerPan() : CorrectAnswerAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto falling = images[0], landed = images[1];
    const auto pan = transforms[0];

    story.Then(FadeIn(falling, 0)).Then(MoveBy(pan, {0, -200}, 0.3f));
    story.With(RotateLocallyTo(pan, -30, 0.2f).After(0.1f).Linear());
    story.Play(ses[0]).Then(FadeOut(falling, 0)).With(FadeIn(landed, 0));
    story.Wait(0.8f).Then(FadeOut(landed, 1)).Wait(0.5f);
  }
};

/// The rocking horse is pushed down into place, and it changes.
class AnswerRockingHorse final : public CorrectAnswerAction {
 public:
  AnswerRockingHorse() : CorrectAnswerAction(Staging{}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto before = images[0], after = images[1];
    const auto horse = transforms[0];

    story.Then(MoveTo(horse, {0, -365}, 0.5f));
    story.Play(ses[0]).Then(FadeOut(before, 0)).With(FadeIn(after, 0)).Wait(1);
  }
};

/// The snowman's close-up fades, and two pictures of it come one after the other.
class AnswerSnowman final : public CorrectAnswerAction {
 public:
  AnswerSnowman() : CorrectAnswerAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0];
    const auto first = images[0], second = images[1];

    story.Then(FadeOut(closeUp, 1)).Wait(0.5f).Play(ses[0]);
    story.Then(FadeIn(first, 1)).Then(FadeIn(second, 1)).Wait(0.5f);
  }
};

}  // namespace

void AddAnswers(Registry& registry) {
  registry.Add<AnswerCurtain>("SantaHouse.AnswerCurtain");
  registry.Add<AnswerStove>("SantaHouse.AnswerStove");
  registry.Add<AnswerNote>("SantaHouse.AnswerNote");
  registry.Add<AnswerPan>("SantaHouse.AnswerPan");
  registry.Add<AnswerRockingHorse>("SantaHouse.AnswerRockingHorse");
  registry.Add<AnswerSnowman>("SantaHouse.AnswerSnowman");
}

}  // namespace SantaHouse
