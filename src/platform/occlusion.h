#pragma once

#include <vector>

#include "engine/ui/draw_list.h"

namespace platform {

/// For each command, whether it would change no pixel: it lies outside its clip, or behind an
/// opaque picture. A close-up hides its whole wall, which then is neither decoded nor drawn.
std::vector<bool> FindUnseen(const engine::DrawList& list);

}  // namespace platform
