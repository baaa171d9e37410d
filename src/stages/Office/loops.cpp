#include "stages/Office/stage.h"
#include "stages/twins/spoken_digits.h"

namespace Office {
namespace {

/// The telephone rings, and falls silent for a while.
class Call final : public AmbientLoop {
 public:
  Call() : AmbientLoop({.rest = 2.5f}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto ringing = canvasGroups[0];
    const auto ring = ses[0];

    for (const auto& group : canvasGroups) group->alpha = 0;
    story.Play(ring).Then(FadeIn(ringing, 0.5f)).Wait(0.7f).Then(FadeOut(ringing, 0.5f)).Stop(ring);
  }
};

/// The way to the mini-game blinks twice, then rests.
class ClearMiniGame final : public AmbientLoop {
 public:
  ClearMiniGame() : AmbientLoop({.rest = 1}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto invitation = canvasGroups[0];

    for (const auto& group : canvasGroups) group->alpha = 0;
    for (int blink = 0; blink < 2; ++blink) Flash(story, invitation, {.in = 0.5f, .out = 0.5f});
  }
};

/// The parakeet says the word of each digit in turn.
class Inko final : public SpokenDigits {
 public:
  Inko() : SpokenDigits({.rest = 1}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto speechBubble = canvasGroups[0];

    Say(story, digit).Then(FadeIn(speechBubble, 0.7f)).Wait(1).Then(FadeOut(speechBubble, 0.5f));
  }
};

/// The tumbler slides along its path, at its usual size for a 0 and twice that for a 1.
class Tumbler final : public ClueLoop {
 public:
  Tumbler() : ClueLoop({.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override {
    images[0]->color = kClearWhite;
    PutBackAndRescale(0);
  }

  void ShowDigit(Sequence& story, int digit) override {
    const auto tumbler = images[0];
    const auto slide = transforms[0];

    story.Do([this] { PutBackAndRescale(0); });
    if (digit <= 1) story.Launch(ScaleTo(slide, digit == 0 ? 1 : 2, 0));
    story.Play(ses[0]).Then(FadeTo(tumbler, 0.4f, 0.5f));
    story.With(FollowPath(slide, paths[0].path, pathDuration, PathShape::CatmullRom).Linear());
    story.Then(FadeOut(tumbler, 0.5f)).Wait(0.5f);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Call>("Office.Call");
  registry.Add<ClearMiniGame>("Office.ClearMiniGame");
  registry.Add<Inko>("Office.Inko");
  registry.Add<Tumbler>("Office.Tumbler");
}

}  // namespace Office
