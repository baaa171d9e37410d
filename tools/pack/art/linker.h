#pragma once

#include <string>
#include <vector>

#include "pack/art/svg_file.h"

namespace pack {

class DrawingLibrary;

/// A sheet that stands alone: everything it refers to has been copied into it.
struct LinkedSvg {
  SvgNode root;
  std::vector<std::string> sources;
};

LinkedSvg LinkSvg(const SvgFile& sheet, DrawingLibrary& library);

}  // namespace pack
