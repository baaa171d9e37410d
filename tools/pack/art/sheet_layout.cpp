/*
 * Works out from attributes which top-level elements count, whether each is a region or a sprite,
 * and which box it occupies. Boxes stay in the SVG's own coordinates, and a box without a positive
 * width and height is refused through SvgFile::Fail.
 */
#include "pack/art/sheet_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace pack {
namespace {

using namespace std::string_view_literals;

constexpr std::array kRegionShapes{"rect"sv, "circle"sv, "ellipse"sv, "polygon"sv};
// A name in neither list, such as defs or style, is skipped without complaint.
constexpr std::array kOtherDrawings{"g"sv,    "svg"sv,      "use"sv, "path"sv,
                                    "line"sv, "polyline"sv, "text"sv};

bool IsRegionShape(const SvgNode& node) { return std::ranges::count(kRegionShapes, node.name) > 0; }

engine::Rect BoxIn(const SvgFile& file, const SvgNode& node, const std::string& attribute) {
  const std::vector<float> n = file.Numbers(node, attribute, 4);
  if (n[2] <= 0 || n[3] <= 0) file.Fail(node, attribute + " needs a width and a height above 0");
  // "10 20 30 40" gives the corners (10, 20) and (40, 60).
  return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

}  // namespace

engine::Rect ViewBoxOf(const SvgFile& file) {
  const SvgNode& root = file.Root();
  if (root.Has("viewBox")) return BoxIn(file, root, "viewBox");
  // A missing height is left to PlacedBoxOf, which reads it as 0 and fails.
  if (!root.Has("width")) file.Fail(root, "<svg> needs a viewBox, such as \"0 0 750 1000\"");
  return PlacedBoxOf(file, root);
}

std::vector<const SvgNode*> ElementsOf(const SvgFile& file) {
  std::vector<const SvgNode*> elements;
  for (const SvgNode& node : file.Root().children) {
    if (!IsRegionShape(node) && std::ranges::count(kOtherDrawings, node.name) == 0) continue;
    if (node.Get("id").empty()) {
      file.Fail(node, fmt::format("this <{}> would be left out: give it an id, or move it into a "
                                  "group that has one",
                                  node.name));
    }
    elements.push_back(&node);
  }
  return elements;
}

// The fill must be spelled out, as a missing one reads as empty, but a missing stroke counts as
// none.
bool IsRegion(const SvgNode& element) {
  return IsRegionShape(element) && element.Get("fill") == "none" &&
         element.Get("stroke", "none") == "none";
}

std::optional<engine::Rect> FrameOf(const SvgFile& file, const SvgNode& element) {
  // A nested <svg> without its own data-frame keeps its placed box, even when the root sets a
  // data-frame for the others.
  if (element.name == "svg" && !element.Has("data-frame")) return PlacedBoxOf(file, element);

  const SvgNode& owner = element.Has("data-frame") ? element : file.Root();
  const std::string frame = owner.Get("data-frame", "trim");
  if (frame == "trim") return std::nullopt;
  if (frame == "sheet") return ViewBoxOf(file);
  if (frame == "own") return PlacedBoxOf(file, element);
  // Anything but the three words must be four numbers: x, y, width and height.
  return BoxIn(file, owner, "data-frame");
}

engine::Rect PlacedBoxOf(const SvgFile& file, const SvgNode& element) {
  const engine::Vec2 corner{file.Number(element, "x"), file.Number(element, "y")};
  const engine::Vec2 size{file.Number(element, "width"), file.Number(element, "height")};
  if (size.x <= 0 || size.y <= 0) {
    file.Fail(element, fmt::format("this <{}> needs a width and a height", element.name));
  }
  return {corner, corner + size};
}

}  // namespace pack
