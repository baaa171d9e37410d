/*
 * Translates named presets into anchor and pivot coordinates, where x runs from left to right and
 * y from bottom to top. Grid presets are computed from their enum value, and stretching ones are
 * looked up as a rectangle whose two corners differ.
 */
#include "core/anchor_presets.h"

#include <optional>

namespace game {
namespace {

/// The first nine presets of either kind are the points of a 3 x 3 grid, read like a page.
constexpr int kGridPoints = 9;

// Index 5 is column 2 of row 1 and gives {1, 0.5}, the middle of the right edge. Rows count
// downwards while y grows upwards, hence the subtraction from 1.
Vec2 GridPoint(int index) {
  const int column = index % 3, row = index / 3;
  return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

bool IsGridPoint(int index) { return index >= 0 && index < kGridPoints; }

std::optional<Rect> AnchorsOf(AnchorPresets preset) {
  using enum AnchorPresets;
  if (const int index = static_cast<int>(preset); IsGridPoint(index)) {
    return Rect{GridPoint(index), GridPoint(index)};
  }
  switch (preset) {
    case VertStretchLeft:
      return Rect{{0, 0}, {0, 1}};
    case VertStretchRight:
      return Rect{{1, 0}, {1, 1}};
    case VertStretchCenter:
      return Rect{{0.5f, 0}, {0.5f, 1}};
    case HorStretchTop:
      return Rect{{0, 1}, {1, 1}};
    case HorStretchMiddle:
      return Rect{{0, 0.5f}, {1, 0.5f}};
    case HorStretchBottom:
      return Rect{{0, 0}, {1, 0}};
    case StretchAll:
      return Rect{{0, 0}, {1, 1}};
    // Reached by BottomStretch, whose value 9 lies just past the grid; the caller then leaves the
    // anchors alone.
    default:
      return std::nullopt;
  }
}

}  // namespace

void SetAnchor(Placement& source, AnchorPresets preset, Vec2 offset) {
  source.offset = offset;
  if (const auto anchors = AnchorsOf(preset)) {
    source.anchorMin = anchors->min;
    source.anchorMax = anchors->max;
  }
}

void SetPivot(Placement& source, PivotPresets preset) {
  if (const int index = static_cast<int>(preset); IsGridPoint(index))
    source.pivot = GridPoint(index);
}

}  // namespace game
