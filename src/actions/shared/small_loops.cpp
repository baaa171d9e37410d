/*
 * Registers four loops that scenes attach by name. Three are ambient: Needs states the elements
 * they rely on, and Storyboard lays out one round that AmbientLoop repeats. OrderHint instead
 * fills in ClueLoop's hooks, which supply the digits and the steps before, for and after them.
 */
#include "actions/clue_digits.h"
#include "actions/families/loops.h"
#include "actions/families/steps.h"
#include "actions/shared/register.h"
#include "core/scene_names.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// Something bobs up and down.
class FloatingObj final : public AmbientLoop {
 public:
  // Yoyo supplies the way back, so the storyboard holds one leg only: 40 units in 2 seconds, and 4
  // seconds for a full bob.
  FloatingObj() : AmbientLoop({.kind = Loop::Yoyo}) {}

 private:
  ElementCounts Needs() const override { return {.transforms = 1}; }

  void Storyboard(Sequence& story) override { story.Then(MoveByY(transforms[0], 40, 2).Linear()); }
};

/// Clouds drift sideways, and start over.
class Sky final : public AmbientLoop {
 public:
  // Both values come from the scene. With a distance left at 0 the clouds stand still; its sign
  // sets the direction.
  float skyDuration = 0;
  float skyDistance = 0;

  void Describe(Fields& fields) override {
    AmbientLoop::Describe(fields);
    fields("skyDuration", skyDuration)("skyDistance", skyDistance);
  }

 private:
  ElementCounts Needs() const override { return {.transforms = 1}; }

  void Storyboard(Sequence& story) override {
    PutBack(0);
    story.Then(MoveByX(transforms[0], skyDistance, skyDuration).Linear());
  }
};

/// A glow that comes and goes.
class ItemHighlight final : public AmbientLoop {
 public:
  ItemHighlight() : AmbientLoop({.kind = Loop::Yoyo}) {}

 private:
  ElementCounts Needs() const override { return {.canvasGroups = 1}; }

  void Storyboard(Sequence& story) override {
    const auto glow = canvasGroups[0];

    // Set while the story is being built, not as a step of it, so the glow is dark before the
    // first fade begins.
    glow->alpha = 0;
    story.Then(FadeIn(glow, 1));
  }

  // Only a copy under the hint root is built this early; elsewhere the moment is left to
  // AmbientLoop.
  void WhenCreated() override {
    if (IsUnder(Object(), kHintRoot)) BuildNow();
  }
  // Back to the start of the fade, so that a glow shown again does not resume halfway.
  void WhenDisabled() override { seq.Rewind(); }
};

/// Each digit's picture, or else its group, comes and goes in turn.
class OrderHint final : public ClueLoop {
 public:
  OrderHint() : ClueLoop({}) {}

  /// The digits to show when there is no puzzle on `refObj`.
  std::string orderAnswer;
  float appearDuration = 0.6f;
  float interval_0 = 0.5f;
  float disappearDuration = 0.6f;
  float interval_1 = 0.5f;
  float loopInterval = 1.5f;
  bool playSeAfterFadeOut = false;

  void Describe(Fields& fields) override {
    ClueLoop::Describe(fields);
    fields("orderAnswer", orderAnswer)("playSeAfterFadeOut", playSeAfterFadeOut);
    fields("appearDuration", appearDuration)("disappearDuration", disappearDuration);
    fields("interval_0", interval_0)("interval_1", interval_1)("loopInterval", loopInterval);
  }

 private:
  // The puzzle's own answer wins over `orderAnswer`. If both are lacking, "0101" alternates
  // between elements 0 and 1, so at least two must be there.
  std::string Digits() const override {
    if (refObj) return AnswerOf(*refObj);
    return orderAnswer.empty() ? "0101" : orderAnswer;
  }

  void BeforeDigits(Sequence&) override {
    for (const auto& group : canvasGroups) group->alpha = 0;
  }

  // The digit is used directly as an index, so the list must reach as far as the largest digit.
  // With the default times a digit takes 0.6 + 0.5 + 0.6 + 0.5 = 2.2 seconds; four digits and the
  // closing pause make 4 * 2.2 + 1.5 = 10.3.
  void ShowDigit(Sequence& story, int digit) override {
    const FlashTimes times{.in = appearDuration, .hold = interval_0, .out = disappearDuration};

    if (!ses.empty() && !playSeAfterFadeOut) story.Play(ses[0]);
    if (images.empty()) {
      Flash(story, canvasGroups[digit], times);
    } else {
      Flash(story, images[digit], times);
    }
    if (!ses.empty() && playSeAfterFadeOut) story.Play(ses[0]);
    story.Wait(interval_1);
  }

  void AfterDigits(Sequence& story) override { story.Wait(loopInterval); }
};

}  // namespace

void AddSmallLoops(Registry& registry) {
  registry.Add<FloatingObj>("FloatingObj");
  registry.Add<Sky>("Sky");
  registry.Add<ItemHighlight>("ItemHighlight");
  registry.Add<OrderHint>("OrderHint");
}

}  // namespace game
