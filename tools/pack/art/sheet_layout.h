#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "pack/art/svg_file.h"

// What an SVG's attributes say about where things are, in its own coordinates: y down.
namespace pack {

engine::Rect ViewBoxOf(const SvgFile& file);

/// The top-level elements that become sprites and regions, back to front.
std::vector<const SvgNode*> ElementsOf(const SvgFile& file);

/// A bare shape with `fill="none"` and no stroke.
bool IsRegion(const SvgNode& element);

/// The box that a sprite keeps instead of being trimmed, if it has one.
std::optional<engine::Rect> FrameOf(const SvgFile& file, const SvgNode& element);

/// The box that an element's `x`, `y`, `width` and `height` give.
engine::Rect PlacedBoxOf(const SvgFile& file, const SvgNode& element);

}  // namespace pack
