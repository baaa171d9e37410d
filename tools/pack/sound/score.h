#pragma once

#include "pack/sound/samples.h"

namespace pack {

class SoundSettings;

struct PlayedScore {
  Samples samples;
  double seconds = 0;  ///< To the end of the last beat, without what rings on.
};

/// Plays a sound's `parts` together. Each is as loud as the others until its `gain` says otherwise.
PlayedScore PlayScore(const SoundSettings& sound);

}  // namespace pack
