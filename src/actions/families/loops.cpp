/*
 * Wraps the storyboards of subclasses in sequences: a loop's is built paused and repeats, an
 * item's plays once and finishes.
 */
#include "actions/families/loops.h"

#include "actions/clue_digits.h"
#include "engine/audio/sound_source.h"

namespace game {

void AmbientLoop::Build() {
  seq = NewSequence().Pause();
  Storyboard(seq);
  // Prepending the lead-in last shifts all the steps the storyboard added.
  seq.Wait(cycle.rest).PrependWait(cycle.leadIn).Repeat(cycle.repeats, cycle.kind);
}

std::function<void()> AmbientLoop::KeepHumming(const Ref<SoundSource>& sound) {
  const auto fadeIn = [this, sound] {
    sound->loops = true;
    sound->volume = 0;
    Animate(FadeVolumeTo(sound, 1, 1));
    sound->Play();
  };
  return [this, sound, fadeIn] { Checking(sound, fadeIn); };
}

std::string ClueLoop::Digits() const {
  return digits.empty() ? AnswerOf(*refObj) : std::string(digits);
}

void ClueLoop::Storyboard(Sequence& story) {
  BeforeDigits(story);
  // An answer of "407" shows 4, 0 and 7 in turn; any other character faults during the build.
  for (const char character : Digits()) ShowDigit(story, DigitOf(character));
  AfterDigits(story);
}

void GetItemAnimation::Build() {
  Sequence story = NewSequence();
  Storyboard(story);
  story.Do([this] { Finish(); });
}

}  // namespace game
