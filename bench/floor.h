#pragma once

namespace bench {

/// The least that any program can do in this window: three full-screen pictures a frame, drawn
/// with SDL alone. Prints `first_frame_ns`, `frame_ms` (the median),
/// `worst_frame_ms` and `peak_mb`, then exits.
int RunFloor();

}  // namespace bench
