#include "engine/ui/text.h"
#include "stages/CandyHouse/stage.h"
#include "stages/twins/flaring_fire.h"

namespace CandyHouse {
namespace {

/// The fire flares up into one flame or the other for each digit.
class Fire final : public FlaringFire {
 public:
  Fire() : FlaringFire({.rest = 1}) {}
};

/// The speech bubble says its phrases one after another, each with a sound.
class TrickOrTreat final : public AmbientLoop {
 public:
  Ref<Text> text;
  List<std::string> strings;

  TrickOrTreat() : AmbientLoop({.rest = 1}) {}

  void Describe(Fields& fields) override {
    AmbientLoop::Describe(fields);
    fields("text", text)("strings", strings);
  }

 private:
  void Storyboard(Sequence& story) override {
    const auto bubble = canvasGroups[0];

    bubble->alpha = 0;
    for (const std::string& phrase : strings) {
      story.Do([words = text, phrase] { words->text = phrase; }).Play(ses[0]);
      story.Then(FadeIn(bubble, 0.7f)).Wait(1).Then(FadeOut(bubble, 0.5f));
    }
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Fire>("CandyHouse.Fire");
  registry.Add<TrickOrTreat>("CandyHouse.TrickOrTreat");
}

}  // namespace CandyHouse
