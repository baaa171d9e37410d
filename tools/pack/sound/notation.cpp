/*
 * Turns note text into a Phrase of keys, velocities and starts in beats. PhraseReader goes through
 * the text word by word, and a word sets the velocity, checks the bar, opens or closes a repeat,
 * or adds a chord and moves the beat count on. That count is also where the next chord starts, so
 * the words only make sense in order. Text that cannot be read ends in a NotationError.
 */
#include "pack/sound/notation.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string_view>

namespace pack {
namespace {

// Lengths such as 1/3 have no exact binary form, so their sums miss a whole bar by a hair.
constexpr double kBeatTolerance = 1e-4;
constexpr double kMostBeats = 4096;
constexpr int kUsualVelocity = 84;

const std::map<std::string, int> kDynamics{
    {"pp", 44}, {"p", 58}, {"mp", 72}, {"mf", kUsualVelocity}, {"f", 100}, {"ff", 116}};

const std::map<std::string, int> kDrumKeys{
    {"kick", 36},      {"stick", 37},    {"snare", 38},  {"clap", 39},      {"hat", 42},
    {"tom", 45},       {"openhat", 46},  {"crash", 49},  {"ride", 51},      {"tambourine", 54},
    {"cowbell", 56},   {"bongo", 60},    {"conga", 63},  {"maracas", 70},   {"claves", 75},
    {"woodblock", 76}, {"triangle", 81}, {"shaker", 82}, {"sleighbell", 83}};

/// Brackets and bar lines are words of their own, with or without spaces around them.
std::string Spaced(const std::string& text) {
  // A ')' gets a space before it but none after, so that ")x2" stays one word: "(C4 G4)x2|"
  // becomes "(", "C4", "G4", ")x2", "|".
  std::string spaced;
  for (const char c : text) {
    if (c == '(' || c == ')' || c == '|') spaced += ' ';
    spaced += c;
    if (c == '(' || c == '|') spaced += ' ';
  }
  return spaced;
}

/// "2", "0.5" or "3/2".
double BeatsOf(const std::string& text) {
  std::istringstream in(text);
  double count = 0, division = 1;
  in >> count;
  // After a plain "2" the stream is already at its end, and a further get() would mark it as
  // failed. In "2x" the 'x' is taken here, but the end is not reached, so the check below refuses
  // it.
  if (!in.eof() && in.get() == '/') in >> division;
  if (in.fail() || !in.eof() || count <= 0 || division <= 0) {
    throw NotationError(fmt::format("'{}' is not a length such as 2, 0.5 or 1/3", text));
  }
  return count / division;
}

class PhraseReader {
 public:
  explicit PhraseReader(int beatsPerBar) : beatsPerBar(beatsPerBar) {}

  // Moves the phrase out, so a reader serves for one text only.
  Phrase Read(const std::string& text) && {
    std::istringstream words(Spaced(text));
    for (std::string word; words >> word;) ReadWord(word);
    if (!openRepeats.empty()) throw NotationError("a '(' is never closed");
    if (phrase.notes.empty()) throw NotationError("there are no notes");
    return std::move(phrase);
  }

 private:
  // Where a '(' stood. It keeps an index, not an iterator, because the notes vector reallocates as
  // it grows.
  struct Mark {
    size_t note;
    double beat;
  };

  void ReadWord(const std::string& word) {
    if (word == "|") {
      CheckBarLine();
    } else if (word == "(") {
      openRepeats.push_back({phrase.notes.size(), phrase.beats});
    } else if (word.starts_with(')')) {
      CloseRepeat(word);
    } else if (kDynamics.contains(word)) {
      // Holds for the chords that follow until the next dynamic, across bar lines and brackets.
      velocity = kDynamics.at(word);
    } else {
      ReadChord(word);
    }
  }

  void CheckBarLine() const {
    // The remainder is the signed distance to the nearest bar, so 3.99999 and 4.00001 beats both
    // pass in a bar of 4. Seven beats give -1 and are refused as 3 beats into bar 2.
    if (std::abs(std::remainder(phrase.beats, beatsPerBar)) < kBeatTolerance) return;
    throw NotationError(fmt::format("a bar line falls {:g} beats into bar {}, which has {}",
                                    std::fmod(phrase.beats, beatsPerBar),
                                    static_cast<int>(phrase.beats / beatsPerBar) + 1, beatsPerBar));
  }

  // The count is the total number of times, and the first is already in the phrase. "(C4 G4)x2"
  // from beat 0 has notes at 0 and 1; one copy adds them at 2 and 3 and leaves the phrase at 4
  // beats. Nested repeats work because the innermost mark is the last one.
  void CloseRepeat(const std::string& word) {
    std::istringstream count(word.starts_with(")x") ? word.substr(2) : "");
    int times = 0;
    if (openRepeats.empty() || !(count >> times) || !count.eof() || times < 1) {
      throw NotationError(fmt::format("a repeat is written ( ... )x2, not '{}'", word));
    }
    const Mark from = openRepeats.back();
    openRepeats.pop_back();

    const std::vector<Note> notes(phrase.notes.begin() + from.note, phrase.notes.end());
    const double beats = phrase.beats - from.beat;
    for (int time = 1; time < times; ++time) {
      for (Note note : notes) {
        note.start += time * beats;
        phrase.notes.push_back(note);
      }
      Advance(beats);
    }
  }

  void ReadChord(const std::string& word) {
    const size_t colon = word.find(':');
    // A length stays in force for later words: in "C4:1/2 E4" both notes last half a beat.
    if (colon != std::string::npos) length = BeatsOf(word.substr(colon + 1));

    std::istringstream names(word.substr(0, colon));
    for (std::string name; std::getline(names, name, '+');) {
      // A rest adds no note, but the Advance after the loop still lets its time pass. That single
      // Advance is also why the notes of a chord start together.
      if (name == "r") continue;
      const auto key = kDrumKeys.contains(name) ? kDrumKeys.at(name) : KeyOfNote(name);
      if (!key) throw NotationError(fmt::format("'{}' is not a note such as C4, F#5 or Bb2", name));
      phrase.notes.push_back({*key, velocity, phrase.beats, length});
    }
    Advance(length);
  }

  void Advance(double beats) {
    phrase.beats += beats;
    if (phrase.beats > kMostBeats) throw NotationError("the part is too long");
  }

  int beatsPerBar;
  Phrase phrase;
  std::vector<Mark> openRepeats;
  double length = 1;
  int velocity = kUsualVelocity;
};

}  // namespace

std::optional<int> KeyOfNote(const std::string& name) {
  // The place of a letter is its semitone above C, and the dots stand for the black keys. "A4" is
  // 9 + 12 * 5 = 69, and "Bb2" is 11 + 12 * 3 - 1 = 46.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  if (name.back() < '0' || name.back() > '8') return std::nullopt;
  const int natural = static_cast<int>(kOctave.find(name[0])) + 12 * (name.back() - '0' + 1);
  if (name.size() == 2) return natural;
  if (name[1] == '#') return natural + 1;
  if (name[1] == 'b') return natural - 1;
  return std::nullopt;
}

// Key 69 is 440 Hz and twelve keys double it, so key 81 is 880 Hz.
float HertzOfKey(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

Phrase ParseNotes(const std::string& text, int beatsPerBar) {
  return PhraseReader(beatsPerBar).Read(text);
}

}  // namespace pack
