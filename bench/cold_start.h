#pragma once

#include <string>

namespace bench {

/// Starts the game on the content as the desktop does, but in an offscreen window, and prints
/// `first_frame_ns` once the select scene's first frame is finished, and `peak_mb`.
int RunColdStart(const std::string& contentFolder);

}  // namespace bench
