#pragma once

namespace bench {

/// How long the save of a stage with that many flags takes to be read back as the game reads it
/// at start: the file's two lists, then the stage's table, in milliseconds. A save that is refused
/// as too large counts until it is refused.
double SaveParseMs(int flags);

}  // namespace bench
