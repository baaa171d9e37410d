#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

/// The MIDI key of a name such as "C4", "F#5" or "Bb2".
std::optional<int> KeyOfNote(const std::string& name);
float HertzOfKey(int key);

struct Note {
  int key = 0;
  int velocity = 0;
  double start = 0;  ///< In beats.
  double beats = 0;
};

struct Phrase {
  std::vector<Note> notes;
  double beats = 0;
};

class NotationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a part's notes, such as "p C4:1/2 E4 G4+C5:1 r:2 | (C4 G4)x2 |".
Phrase ParseNotes(const std::string& text, int beatsPerBar);

}  // namespace pack
