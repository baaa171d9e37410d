#pragma once

#include <string>

#include "pack/sound/samples.h"

namespace pack {

/// Ogg Vorbis of exactly that many samples. The same samples give the same bytes.
std::string EncodeOgg(const Samples& samples);

}  // namespace pack
