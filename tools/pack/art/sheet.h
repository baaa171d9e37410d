#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace pack {

/// An element's `data-*` attributes, without the prefix.
using DataAttributes = std::map<std::string, std::string>;

struct EncodedPicture {
  int width = 0;  ///< In pixels.
  int height = 0;
  std::string webp;  ///< Straight alpha.
};

/// The edges of a sprite that keep their size when it is stretched, in units.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A top-level element of an SVG. Places are in the sheet's units, origin in the middle, y up.
struct SheetElement {
  /// Everything but a sprite is a region: a shape that paints nothing.
  enum class Kind { Sprite, Box, Circle, Polygon };

  std::string id;
  int line = 0;
  DataAttributes data;
  Kind kind = Kind::Sprite;
  engine::Rect box;
  engine::Vec2 pivot;                 ///< The middle of the box unless `data-pivot` moves it.
  std::vector<engine::Vec2> outline;  ///< A polygon's corners.
  EncodedPicture picture;             ///< A sprite's; it fills the box.
  SliceBorders borders;
};

/// One compiled SVG.
struct Sheet {
  engine::Vec2 size;
  DataAttributes data;
  std::vector<SheetElement> elements;  ///< Back to front.
  std::vector<std::string> sources;    ///< The SVG itself and every file that it draws from.
};

}  // namespace pack
