/*
 * Paints a sheet for people to look at, either as it stands or as a gallery of named cells.
 * ExhibitsOf decides which: if it finds nothing to lay out, the whole viewBox is painted. For a
 * gallery, the linked content moves into defs and each cell shows one element through a use. The
 * ids come from the original file and still fit, because linking leaves the sheet's own ids
 * unchanged.
 */
#include "pack/art/preview.h"

#include <fmt/format.h>

#include "pack/art/painter.h"
#include "pack/art/sheet_layout.h"

namespace pack {
namespace {

constexpr int kColumns = 6;
constexpr int kCell = 200;
constexpr int kCellMargin = 20;
constexpr const char* kGalleryColour = "#b9c4c9";
constexpr const char* kSampleTint = "#e2705f";
constexpr const char* kRegionColour = "#f0f";

struct Exhibit {
  std::string id;
  engine::Rect frame;
};

SvgNode Element(std::string name, std::map<std::string, std::string> attributes,
                std::vector<SvgNode> children = {}) {
  return {std::move(name), std::move(attributes), std::move(children)};
}

std::string ViewBoxText(engine::Rect box) {
  return fmt::format("{} {} {} {}", box.min.x, box.min.y, box.Size().x, box.Size().y);
}

void CollectSymbols(const SvgNode& parent, std::vector<Exhibit>& exhibits) {
  for (const SvgNode& node : parent.children) {
    if (node.name == "defs") CollectSymbols(node, exhibits);
    // A use without a size fills its viewport, so a symbol is fitted into this square whatever its
    // own proportions are.
    if (node.name == "symbol") exhibits.push_back({node.Get("id"), {{}, {kCell, kCell}}});
  }
}

std::vector<Exhibit> ExhibitsOf(const SvgFile& file) {
  std::vector<Exhibit> exhibits;
  const std::vector<const SvgNode*> elements = ElementsOf(file);
  // Two kinds of sheet make a gallery: one without elements shows its symbols, and one whose root
  // has a data-frame other than "own" shows each element in its frame. Any other sheet yields an
  // empty list.
  if (elements.empty()) CollectSymbols(file.Root(), exhibits);
  if (file.Root().Has("data-frame") && file.Root().Get("data-frame") != "own") {
    for (const SvgNode* node : elements) {
      exhibits.push_back({node->Get("id"), FrameOf(file, *node).value_or(ViewBoxOf(file))});
    }
  }
  return exhibits;
}

SvgNode Cell(const Exhibit& exhibit, int index) {
  const std::string inner = fmt::to_string(kCell - 2 * kCellMargin);
  const SvgNode picture =
      Element("svg", {{"viewBox", ViewBoxText(exhibit.frame)}, {"width", inner}, {"height", inner}},
              {Element("use", {{"href", "#" + exhibit.id}})});
  const SvgNode caption = Element(
      "text", {{"y", fmt::to_string(kCell - kCellMargin)}, {"font-size", "16"}, {"fill", "#000"}},
      {{.text = exhibit.id}});
  // Index 7 is column 1 of row 1 and gives "translate(220 210)". The picture takes 160 units and
  // the caption's baseline lies at 180, which is 190 within the cell of 200.
  const std::string place = fmt::format("translate({} {})", index % kColumns * kCell + kCellMargin,
                                        index / kColumns * kCell + kCellMargin / 2);
  return Element("g", {{"transform", place}}, {picture, caption});
}

Raster PaintGallery(const SvgFile& file, SvgNode root, const std::vector<Exhibit>& exhibits) {
  const int count = static_cast<int>(exhibits.size());
  // Rounds up: 6 exhibits need 1 row and 7 need 2, which makes a page of 1200 x 400.
  const int rows = (count + kColumns - 1) / kColumns;
  const engine::Rect page{
      {},
      {static_cast<float>(std::min(count, kColumns) * kCell), static_cast<float>(rows * kCell)}};

  root.attributes["viewBox"] = ViewBoxText(page);
  // Parts drawn in currentColor show the sample tint, unless the sheet sets a colour on its root.
  root.attributes.try_emplace("color", kSampleTint);
  root.children = {
      Element("defs", {}, std::move(root.children)),
      Element("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", kGalleryColour}})};
  for (int i = 0; i < count; ++i) root.children.push_back(Cell(exhibits[i], i));
  return Painter(file, std::move(root), page).Paint("", page, 1);
}

void OutlineRegions(SvgNode& root) {
  // Looks at direct children of the root, and replaces a stroke that a region already has.
  for (SvgNode& node : root.children) {
    if (!IsRegion(node)) continue;
    node.attributes["stroke"] = kRegionColour;
    node.attributes["stroke-width"] = "2";
    node.attributes["stroke-dasharray"] = "8 5";
  }
}

}  // namespace

Raster PreviewSheet(const SvgFile& file, LinkedSvg linked, bool outlineRegions) {
  // Has to come first: PaintGallery moves the root's children one level down, where the outlining
  // would miss them.
  if (outlineRegions) OutlineRegions(linked.root);
  const std::vector<Exhibit> exhibits = ExhibitsOf(file);
  if (!exhibits.empty()) return PaintGallery(file, std::move(linked.root), exhibits);

  const engine::Rect viewBox = ViewBoxOf(file);
  return Painter(file, std::move(linked.root), viewBox).Paint("", viewBox, 1);
}

}  // namespace pack
