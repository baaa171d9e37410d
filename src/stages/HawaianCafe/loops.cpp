#include "stages/HawaianCafe/stage.h"

namespace HawaianCafe {
namespace {

/// The fan turns through its four positions.
class Fan final : public AmbientLoop {
  void Storyboard(Sequence& story) override {
    const List<Ref<Image>> positions = {images[0], images[1], images[2], images[3]};

    positions[0]->color = kWhite;
    for (int next = 1; next <= 4; ++next) {
      story.Then(FadeIn(positions[next % 4], 0.6f).Linear());
      story.With(FadeOut(positions[next - 1], 0.6f).Linear());
    }
  }
};

/// For each digit, that note flies out of the speaker with a tune.
class Speaker final : public ClueLoop {
 public:
  Speaker() : ClueLoop({.leadIn = 0.5f, .rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto note = images[digit];
    const auto flight = transforms[digit];

    story.Do(Tint({note}, kBlack.WithAlpha(0))).Do([this, digit] { PutBack(digit); });
    story.Play(ses[0]).Then(FollowPath(flight, paths[digit].path, 1.5f, PathShape::CatmullRom));
    story.With(FadeIn(note, 1).Easing(Ease::InQuad)).Then(FadeOut(note, 0.6f)).Wait(0.5f);
  }
};

/// For each digit, that picture on the tiki lights up.
class Tiki final : public ClueLoop {
 public:
  Tiki() : ClueLoop({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    Flash(story.Play(ses[0]), images[digit], {.in = 0.6f, .hold = 0.1f, .out = 0.6f}).Wait(0.4f);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Fan>("HawaianCafe.Fan");
  registry.Add<Speaker>("HawaianCafe.Speaker");
  registry.Add<Tiki>("HawaianCafe.Tiki");
}

}  // namespace HawaianCafe
