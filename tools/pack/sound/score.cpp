/*
 * Plays the parts of a score and mixes them into one buffer. The notes of all parts are parsed
 * first, because the longest part sets the length of the score and, in a loop, how often the
 * others go round. Only then are the parts played, levelled and mixed by their gain. Mistakes in
 * the notes are reported on the line of the part's `notes`.
 */
#include "pack/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/sound/instrument.h"
#include "pack/sound/settings.h"

namespace pack {
namespace {

Phrase PhraseOf(const SoundSettings& part, int beatsPerBar) {
  try {
    return ParseNotes(part.Text("notes"), beatsPerBar);
  } catch (const NotationError& error) {
    part.Fail("notes", error.what());
  }
}

/// In a loop, a short accompaniment goes round until the longest part is through.
void RepeatToFill(const SoundSettings& part, Phrase& phrase, double beats) {
  // The parser refuses a phrase without notes and lengths of zero, so this never divides by zero.
  // A part of 4 beats in a loop of 16 goes 4 times, with copies at beats 4, 8 and 12.
  const double times = beats / phrase.beats;
  if (std::abs(times - std::round(times)) > 1e-4) {
    part.Fail("notes", fmt::format("this part's {:g} beats do not go evenly into the loop's {:g}",
                                   phrase.beats, beats));
  }
  // A copy, because the loop appends to the vector it would otherwise be reading. `phrase.beats`
  // keeps its old value, as it is the step between the copies.
  const std::vector<Note> once = phrase.notes;
  for (int time = 1; time < std::lround(times); ++time) {
    for (Note note : once) {
      note.start += time * phrase.beats;
      phrase.notes.push_back(note);
    }
  }
}

}  // namespace

PlayedScore PlayScore(const SoundSettings& sound) {
  const std::vector<SoundSettings> parts = sound.List("parts", {"instrument", "notes", "gain"});
  const double secondsPerBeat = 60.0 / sound.Number("tempo", {20, 1200}, 120);
  const int beatsPerBar = static_cast<int>(sound.Number("meter", {1, 16}, 4));

  // Without parts the beats stay 0, and an empty score of 0 seconds is returned.
  std::vector<Phrase> phrases;
  double beats = 0;
  for (const SoundSettings& part : parts) {
    phrases.push_back(PhraseOf(part, beatsPerBar));
    beats = std::max(beats, phrases.back().beats);
  }
  PlayedScore score{.seconds = beats * secondsPerBeat};
  if (score.seconds > kLongestSound) {
    sound.Fail("parts", fmt::format("the score is longer than {} seconds", kLongestSound));
  }

  for (size_t i = 0; i < parts.size(); ++i) {
    const SoundSettings& part = parts[i];
    if (sound.Flag("loop")) RepeatToFill(part, phrases[i], beats);
    Samples voice = PlayInstrument(part.Choice("instrument", InstrumentNames()), phrases[i].notes,
                                   secondsPerBeat);
    if (!Level(voice, kVoiceDecibels)) part.Fail("notes", "the instrument cannot play these notes");
    MixInto(score.samples, voice, 0, GainOfDecibels(part.Number("gain", {-60, 24}, 0)));
  }
  return score;
}

}  // namespace pack
