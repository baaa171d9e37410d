#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "pack/art/raster.h"
#include "pack/art/svg_file.h"

namespace pack {

/// Paints a linked SVG. Areas are in the SVG's own coordinates, y down.
class Painter {
 public:
  /// `file` takes the blame for whatever cannot be painted.
  Painter(const SvgFile& file, SvgNode root, engine::Rect viewBox);

  /// Only the element with that id, or everything when it is empty.
  Raster Paint(const std::string& id, engine::Rect area, float density) const;

  /// Whole units that hold all of an element, on the sheet or off it. Empty if it paints nothing.
  engine::Rect Extent(const std::string& id) const;

 private:
  const SvgFile& file;
  engine::Rect viewBox;
  std::unique_ptr<void, void (*)(void*)> handle;
};

}  // namespace pack
