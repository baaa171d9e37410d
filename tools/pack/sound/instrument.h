#pragma once

#include <string>
#include <vector>

#include "pack/sound/notation.h"
#include "pack/sound/samples.h"

namespace pack {

/// The General MIDI programs in their order, then "drums".
const std::vector<std::string>& InstrumentNames();

/// Plays the notes on the sound font's instrument, and lets the last of them ring out.
Samples PlayInstrument(int instrument, const std::vector<Note>& notes, double secondsPerBeat);

}  // namespace pack
