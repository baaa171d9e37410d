#pragma once

#include "pack/sound/samples.h"

namespace pack {

class SoundSettings;

/// Synthesises a sound's `layers`. Each is as loud as the others until its `gain` says otherwise.
Samples CookRecipe(const SoundSettings& sound);

}  // namespace pack
