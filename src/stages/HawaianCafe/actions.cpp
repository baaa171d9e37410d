/*
 * Builds the animated sequences that play when a puzzle in the cafe is solved or the nuts are
 * used. Each class only queues steps on the story it is handed, taking its pictures, sounds and
 * paths by index, so the order of those lists matters. Steps added with Then follow one another,
 * while With and Launch run beside them.
 */
#include "stages/HawaianCafe/stage.h"

namespace HawaianCafe {
namespace {

/// The case's cover fades away from what it held.
class AnswerCase final : public CorrectAnswerAction {
 public:
  AnswerCase() : CorrectAnswerAction({.wait = 0.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto cover = canvasGroups[0], inside = canvasGroups[1];

    // Runs while the story is being built, before any step plays, so the later fade has an active
    // object to work on.
    inside->Object().Show();
    story.Then(FadeOut(cover, 1)).Wait(0.3f).Play(ses[0]).Then(FadeIn(inside, 1)).Wait(0.2f);
  }
};

/// The coffee is poured, steams and gives off its aroma, which fades with the cup.
class AnswerCoffee final : public CorrectAnswerAction {
 public:
  AnswerCoffee() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0];
    const auto cup = images[0];
    const auto steam = particles[0], aroma = particles[1];
    const auto pouring = ses[0];

    story.Then(FadeOut(closeUp, 0.7f)).Wait(0.5f);
    // The volume fade starts after 1 second and lasts 2, so it ends just as the 3 second wait
    // below does.
    story.Play(pouring).Launch(FadeVolumeTo(pouring, 0, 2).After(1)).Do(PlayAll({steam, aroma}));
    story.Wait(3).Launch(FadeOut(steam, 0.6f)).Then(FadeOut(cup, 0.6f)).Wait(0.2f);
  }
};

/// Two leis fly along their paths and settle into place.
class AnswerLei final : public CorrectAnswerAction {
 public:
  AnswerLei() : CorrectAnswerAction({}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto closeUp = canvasGroups[0], view = canvasGroups[1], flight = canvasGroups[2];
    const auto flying = objects[0];
    const auto lei = images[0], otherLei = images[1];
    const auto leiPath = FollowPath(transforms[0], paths[0].path, 1.5f, PathShape::CatmullRom);
    const auto otherPath = FollowPath(transforms[1], paths[1].path, 1.5f, PathShape::CatmullRom);

    // The alpha is cleared before the objects are shown, so nothing flashes up ahead of the fade.
    story.Do(SetAlpha(flight, 0)).Do(Show(flying));
    story.Then(FadeOut(closeUp, 0.8f)).With(FadeOut(view, 0)).With(FadeIn(flight, 0.8f));
    story.Wait(0.5f).Play(ses[0]);
    // Opaque after 1 of the flight's 1.5 seconds.
    story.Then(leiPath).With(FadeIn(lei, 1).Easing(Ease::InQuad));
    story.With(otherPath).With(FadeIn(otherLei, 1).Easing(Ease::InQuad));
    story.Then(FadeOut(lei, 0.3f)).With(FadeOut(otherLei, 0.3f));
    story.Wait(0.5f).Then(FadeIn(view, 0.8f)).With(FadeOut(flight, 0.8f)).Do(Hide(flying));
  }
};

/// The nuts are cracked in the dark, and what was inside is shown.
class UseNuts final : public UseAction {
 public:
  UseNuts() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto nuts = images[0], held = images[1], cracked = images[2], inside = images[3];

    story.Then(FadeIn(nuts, 0.6f)).Wait(0.5f).Play(ses[0]).Then(FadeIn(held, 0.6f));
    // The cracked picture appears instantly, once the screen is fully black, so the swap is not
    // seen.
    story.Wait(0.5f).Then(FadeIn(blackImage, 0.6f)).Play(ses[1]).Launch(FadeIn(cracked, 0));
    story.Wait(1).Then(FadeOut(blackImage, 1)).Then(FadeIn(inside, 0.6f)).Wait(0.4f);
  }
};

}  // namespace

// The classes are local to this file, so other code reaches them only through these registrations.
void AddActions(Registry& registry) {
  registry.Add<AnswerCase>("HawaianCafe.AnswerCase");
  registry.Add<AnswerCoffee>("HawaianCafe.AnswerCoffee");
  registry.Add<AnswerLei>("HawaianCafe.AnswerLei");
  registry.Add<UseNuts>("HawaianCafe.UseNuts");
}

}  // namespace HawaianCafe
