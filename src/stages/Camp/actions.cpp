#include "engine/particles/particle_system.h"
#include "stages/Camp/stage.h"

namespace Camp {
namespace {

/// The sauna heats up: steam rises, the stove glows, and it all dies down with a hiss.
class AnswerSauna final : public CorrectAnswerAction {
 public:
  AnswerSauna() : CorrectAnswerAction({}) {}

 private:
  // Every play gives its object one more group. The first of the list fades: the scene's, or
  // without one the group it gave itself, which fades the puzzle's object away.
  void Prepare() override { canvasGroups.push_back(Object().Add<CanvasGroup>()); }

  void Storyboard(Sequence& story) override {
    const auto puzzle = canvasGroups[0];
    const auto heat = images[0], glow = images[1];
    const auto steam = particles[0];

    Animate(FadeOut(puzzle, 0.5f).Linear());
    story.Wait(0.5f).Play(ses[0]).Play(steam).Then(FadeIn(heat, 0.5f));
    story.Wait(0.5f).Then(FadeIn(glow, 0.5f));
    story.Wait(0.5f).Play(ses[1]).Stop(steam).Then(FadeOut(glow, 0.5f)).With(FadeOut(heat, 0));
    story.Play(ses[2]).Wait(0.5f);
  }
};

/// The rice pot is set on the fire, and four flames flicker up under it.
class UseHagama final : public UseAction {
 public:
  UseHagama() : UseAction({.wait = 0.4f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto pot = images[0], lid = images[1];
    const List<Ref<ParticleSystem>> flames = {particles[0], particles[1], particles[2],
                                              particles[3]};

    for (const auto& flame : flames) story.Launch(FadeOut(flame, 0));
    story.Play(ses[0]).Then(FadeIn(pot, 0.5f)).With(FadeIn(lid, 0.5f));
    story.Wait(0.5f);
    for (const auto& flame : flames) story.Play(flame).Launch(FadeIn(flame, 0.5f).Linear());
    story.Play(ses[1]).Wait(0.8f);
  }
};

}  // namespace

void AddActions(Registry& registry) {
  registry.Add<AnswerSauna>("Camp.AnswerSauna");
  registry.Add<UseHagama>("Camp.UseHagama");
}

}  // namespace Camp
