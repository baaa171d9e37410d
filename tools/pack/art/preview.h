#pragma once

#include "pack/art/linker.h"
#include "pack/art/raster.h"

namespace pack {

/// The whole sheet as its author thinks of it. Props, and sprites that are stacked in one frame,
/// are laid out side by side with their names.
Raster PreviewSheet(const SvgFile& file, LinkedSvg linked, bool outlineRegions);

}  // namespace pack
