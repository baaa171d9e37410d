#pragma once

#include "app/options.h"

namespace app {

/// Plays in a window, by the real clock, until the player closes it.
void PlayOnDesktop(const Options& options);

}  // namespace app
