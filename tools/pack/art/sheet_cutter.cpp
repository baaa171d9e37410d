/*
 * Turns a parsed SVG into a Sheet: a top-level element becomes either a region, described by
 * geometry alone, or a sprite, painted to pixels and encoded as WebP. Places are read in the SVG's
 * own coordinates, y down, and pass through OnSheet before they are stored with the origin in the
 * middle and y up. Elements are listed from the file, while the painter holds the linked root and
 * is asked for them by id. Any mistake ends the whole cut, because SvgFile::Fail throws.
 */
#include "pack/art/sheet_cutter.h"

#include <fmt/format.h>

#include <numbers>
#include <string_view>

#include "pack/art/painter.h"
#include "pack/art/sheet_layout.h"

namespace pack {
namespace {

using engine::Rect;
using engine::Vec2;

// One corner every 15 degrees.
constexpr int kEllipseCorners = 24;

DataAttributes DataOf(const SvgNode& node) {
  constexpr std::string_view kPrefix = "data-";
  DataAttributes data;
  for (const auto& [name, value] : node.attributes) {
    if (name.starts_with(kPrefix)) data[name.substr(kPrefix.size())] = value;
  }
  return data;
}

// The list must not be empty, since the first point seeds both corners.
Rect BoxAround(const std::vector<Vec2>& points) {
  Rect box{points.front(), points.front()};
  for (const Vec2 p : points) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

class SheetCutter {
 public:
  SheetCutter(const SvgFile& file, SvgNode linkedRoot)
      : file(file), viewBox(ViewBoxOf(file)), painter(file, std::move(linkedRoot), viewBox) {}

  SheetElement Cut(const SvgNode& node) const {
    SheetElement element{.id = node.Get("id"), .line = node.line, .data = DataOf(node)};
    if (IsRegion(node)) {
      ShapeRegion(node, element);
    } else {
      PaintSprite(node, element);
      // Has to follow PaintSprite, which sets the box that the borders are checked against.
      element.borders = BordersOf(node, element.box.Size());
    }
    element.pivot = element.box.Centre();
    if (node.Has("data-pivot")) {
      const std::vector<float> pivot = file.Numbers(node, "data-pivot", 2);
      // The pivot is given in the SVG's coordinates, not relative to the element.
      element.pivot = OnSheet(Vec2{pivot[0], pivot[1]});
    }
    return element;
  }

 private:
  // In a view box of 0 0 750 1000 the middle is (375, 500), so (100, 200) becomes (-275, 300).
  Vec2 OnSheet(Vec2 p) const { return {p.x - viewBox.Centre().x, viewBox.Centre().y - p.y}; }
  // Flipping y makes the old minimum the new maximum, so the corners are sorted again.
  Rect OnSheet(Rect box) const { return BoxAround({OnSheet(box.min), OnSheet(box.max)}); }

  void ShapeRegion(const SvgNode& node, SheetElement& region) const {
    // The shape is read from its plain attributes, so a transform would be ignored and the region
    // would not lie where it is drawn.
    if (node.Has("transform")) file.Fail(node, "a region takes no transform; use a <polygon>");

    if (node.name == "rect") {
      region.kind = SheetElement::Kind::Box;
      region.box = OnSheet(PlacedBoxOf(file, node));
    } else if (node.name == "circle") {
      // Numbers fails when r is missing, whereas Number lets a missing cx or cy count as 0.
      const float diameter = 2 * file.Numbers(node, "r", 1)[0];
      region.kind = SheetElement::Kind::Circle;
      region.box = Rect::Around(CentreOf(node), {diameter, diameter});
    } else {
      region.kind = SheetElement::Kind::Polygon;
      region.outline = node.name == "ellipse" ? EllipseOutline(node) : PolygonOutline(node);
      region.box = BoxAround(region.outline);
    }
  }

  Vec2 CentreOf(const SvgNode& node) const {
    return OnSheet(Vec2{file.Number(node, "cx"), file.Number(node, "cy")});
  }

  std::vector<Vec2> EllipseOutline(const SvgNode& node) const {
    const Vec2 radii{file.Numbers(node, "rx", 1)[0], file.Numbers(node, "ry", 1)[0]};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < kEllipseCorners; ++corner) {
      const float angle = 2 * std::numbers::pi_v<float> * corner / kEllipseCorners;
      // The centre is already on the sheet, so angles run with y up: corner 6 is a quarter turn
      // and lies straight above the centre.
      outline.push_back(CentreOf(node) + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
  }

  std::vector<Vec2> PolygonOutline(const SvgNode& node) const {
    const std::vector<float> n = file.Numbers(node, "points", 0);
    // A count of 0 lets Numbers accept any amount, so the three corners and the pairing are
    // checked here.
    if (n.size() < 6 || n.size() % 2 != 0) file.Fail(node, "points takes three or more x,y pairs");
    std::vector<Vec2> outline;
    for (size_t i = 0; i < n.size(); i += 2) outline.push_back(OnSheet(Vec2{n[i], n[i + 1]}));
    return outline;
  }

  void PaintSprite(const SvgNode& node, SheetElement& sprite) const {
    // The element's own density wins over the root's, and 1 stands in for both. It is in pixels
    // per unit.
    const float density =
        file.Number(node, "data-density", file.Number(file.Root(), "data-density", 1));
    // A framed sprite keeps its box untrimmed and skips the check for ink.
    if (const std::optional<Rect> frame = FrameOf(file, node)) {
      sprite.box = OnSheet(*frame);
      sprite.picture = painter.Paint(sprite.id, *frame, density).ToWebp();
      return;
    }

    const Rect area = node.Has("data-overflow") ? painter.Extent(sprite.id) : viewBox;
    const Raster painted = painter.Paint(sprite.id, area, density);
    PixelBox ink = painted.Ink();
    if (ink.IsEmpty()) {
      file.Fail(node, fmt::format("'{}' paints nothing on the sheet. A region is a rect, circle, "
                                  "ellipse or polygon with fill=\"none\"; a sprite that lies off "
                                  "the sheet needs data-overflow",
                                  sprite.id));
    }
    // A sprite with a pivot is going to turn, and a clear margin keeps its straight edges smooth.
    if (node.Has("data-pivot")) ink = ink.Grown(1);

    // Pixels back to SVG units: at density 2, in an area that starts at (0, 0), pixel (30, 10) is
    // the point (15, 5).
    const auto place = [&](int x, int y) {
      return area.min + Vec2{static_cast<float>(x), static_cast<float>(y)} / density;
    };
    // The box and the cut use the same ink, margin included, so the picture fills its box exactly.
    sprite.box = OnSheet(Rect{place(ink.x, ink.y), place(ink.x + ink.width, ink.y + ink.height)});
    sprite.picture = painted.Cut(ink).ToWebp();
  }

  SliceBorders BordersOf(const SvgNode& node, Vec2 size) const {
    if (!node.Has("data-slice")) return {};
    std::vector<float> n = file.Numbers(node, "data-slice", 0);
    if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
    if (n.size() != 4) file.Fail(node, "data-slice takes one number, or left, top, right, bottom");
    // The middle must be wider than nothing: a sprite 100 wide takes 40 and 59, but not 40 and 60.
    if (std::ranges::min(n) < 0 || n[0] + n[2] >= size.x || n[1] + n[3] >= size.y) {
      file.Fail(node,
                fmt::format("data-slice leaves no middle in a sprite of {} x {}", size.x, size.y));
    }
    return {n[0], n[1], n[2], n[3]};
  }

  // The painter is built from viewBox, so it must be declared after it. The file is only referred
  // to and has to outlive the cutter.
  const SvgFile& file;
  Rect viewBox;
  Painter painter;
};

}  // namespace

Sheet CutSheet(const SvgFile& file, LinkedSvg linked) {
  Sheet sheet{.size = ViewBoxOf(file).Size(),
              .data = DataOf(file.Root()),
              .sources = std::move(linked.sources)};
  const SheetCutter cutter(file, std::move(linked.root));
  for (const SvgNode* node : ElementsOf(file)) sheet.elements.push_back(cutter.Cut(*node));
  return sheet;
}

}  // namespace pack
