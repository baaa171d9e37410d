#pragma once

#include "pack/art/linker.h"
#include "pack/art/sheet.h"

namespace pack {

/// Cuts an SVG into its sprites and regions.
Sheet CutSheet(const SvgFile& file, LinkedSvg linked);

}  // namespace pack
