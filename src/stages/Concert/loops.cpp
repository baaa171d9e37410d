#include <string_view>

#include "stages/Concert/stage.h"
#include "stages/twins/spoken_digits.h"

namespace Concert {
namespace {

/// Notes that rise from where they started along their paths as they appear, to a sound.
class RisingNotes : public ClueLoop {
 protected:
  using ClueLoop::ClueLoop;

  void PutBackAll(const List<int>& notes) const {
    for (const int note : notes) PutBack(note);
  }

  /// Ends once every note has both appeared and finished rising.
  Sequence& Rise(Sequence& story, const List<int>& notes) const {
    story.Do([this, notes] { PutBackAll(notes); }).Play(ses[0]);
    for (const int note : notes) {
      const auto path =
          FollowPath(transforms[note], paths[note].path, pathDuration, PathShape::Straight);
      story.With(FadeIn(images[note], 1)).With(path);
    }
    return story;
  }
};

/// The headphones let out one note a digit, which rises and fades away.
class Headphone final : public RisingNotes {
 public:
  Headphone() : RisingNotes({.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override { PutBackAll({0, 1}); }

  void ShowDigit(Sequence& story, int digit) override {
    const auto note = images[digit];

    Rise(story, {digit}).Then(FadeOut(note, 0.8f)).Wait(0.7f);
  }
};

/// The other headphones let out three notes at once, twice, and the notes fade away in an order
/// of their own each time.
class Headphone_1 final : public RisingNotes {
 public:
  Headphone_1() : RisingNotes("102", {.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence& story) override {
    PutBackAll(kNotes);
    Rise(story, kNotes).Wait(0.5f);
  }

  void ShowDigit(Sequence& story, int digit) override {
    story.Then(FadeOut(images[digit], 0.5f)).Wait(0.5f);
  }

  void AfterDigits(Sequence& story) override {
    Rise(story, kNotes).Wait(0.5f);
    for (const char note : std::string_view("210")) ShowDigit(story, DigitOf(note));
  }

  static inline const List<int> kNotes = {0, 1, 2};
};

/// The piano plays its tune, a note picture for each key rising off it.
class Piano final : public RisingNotes {
 public:
  Piano() : RisingNotes("54103678", {.rest = 1.5f}) {}

 private:
  void BeforeDigits(Sequence&) override { PutBack(0); }

  void ShowDigit(Sequence& story, int digit) override {
    const auto note = images[0];

    story.Do(SetSprite(note, sprites[digit]));
    Rise(story, {0}).Wait(0.2f).Then(FadeOut(note, 0.5f)).Wait(0.5f);
  }
};

/// The microphone's speech bubble says one word a digit.
class Mic final : public SpokenDigits {
 public:
  Mic() : SpokenDigits({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto bubble = canvasGroups[0];

    Say(story, digit);
    Flash(story, bubble, {.in = 0.5f, .hold = 0.5f, .out = 0.5f}).Wait(0.7f);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Headphone>("Concert.Headphone");
  registry.Add<Headphone_1>("Concert.Headphone_1");
  registry.Add<Piano>("Concert.Piano");
  registry.Add<Mic>("Concert.Mic");
}

}  // namespace Concert
