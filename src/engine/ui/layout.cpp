/*
 * Layouts work in two passes: Plan seats the children from an origin of its own, then Arrange
 * moves the whole group into the object's room. Before planning, each shown child is fitted, and a
 * fitter measures the layout on its object in turn, so nested sizes settle from the innermost
 * outwards within one call.
 */
#include "engine/ui/layout.h"

#include <limits>

#include "engine/ui/bounds.h"
#include "engine/ui/text.h"

namespace engine {

Vec2 Layout::Measure() { return Span(SeatChildren()).Size() + padding * 2; }

void Layout::Describe(Fields& fields) { fields("padding", padding)("alignment", alignment); }

void Layout::Arrange() {
  FitSize(Object());
  const std::vector<Seat> seats = SeatChildren();
  const Rect room = Object().Bounds(), span = Span(seats);
  const Vec2 spare = room.Size() - padding * 2 - span.Size();
  // Taking away `span.min` cancels the origin that Plan chose. In a room from -150 to 150 with a
  // padding of 10, children spanning 200 leave 80 spare; an alignment of 0.5 puts 40 of it before
  // them, and they start at -100.
  const Vec2 origin = room.min + padding + spare * alignment - span.min;
  for (const auto& [child, corner] : seats) {
    child->SetPosition(origin + corner + child->Size() * child->pivot);
  }
}

std::vector<Layout::Seat> Layout::SeatChildren() {
  std::vector<Seat> seats;
  for (const auto& child : Object().OwnedChildren()) {
    if (!child->IsShown()) continue;
    FitSize(*child);
    seats.push_back({child.get()});
  }
  Plan(seats);
  return seats;
}

Rect Layout::Span(const std::vector<Seat>& seats) {
  std::vector<Vec2> corners;
  corners.reserve(seats.size() * 2);
  for (const auto& [child, corner] : seats) {
    corners.insert(corners.end(), {corner, corner + child->Size()});
  }
  return BoundsOf(corners);
}

void LineLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("spacing", spacing);
}

void LineLayout::Plan(std::vector<Seat>& seats) const {
  float along = 0;
  for (auto& [child, corner] : seats) {
    const Vec2 size = child->Size();
    // Since y points up, a column runs into the negative: heights of 40 and 30 with a spacing of
    // 10 give corners at -40 and -80.
    corner = downward ? Vec2{-size.x * alignment.x, -along - size.y}
                      : Vec2{along, -size.y * alignment.y};
    along += (downward ? size.y : size.x) + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

void GridLayout::Plan(std::vector<Seat>& seats) const {
  const Vec2 pitch = cellSize + spacing;
  // The small extra keeps rounding from pushing out a column that just fits.
  const float room = Object().Size().x - padding.x * 2 + 0.01f;
  int column = 0, row = 0;
  for (auto& [child, corner] : seats) {
    const bool full =
        columns > 0 ? column == columns : static_cast<float>(column) * pitch.x + cellSize.x > room;
    // A row takes at least one cell, even in an object narrower than that.
    if (full && column > 0) {
      column = 0;
      ++row;
    }
    // With the anchors together nothing is stretched, so `size` is the whole size.
    child->anchorMax = child->anchorMin;
    child->size = cellSize;
    corner = Vec2{static_cast<float>(column++), static_cast<float>(-row)} * pitch;
  }
}

void SizeFitter::Describe(Fields& fields) { fields("width", width)("height", height); }

void SizeFitter::Arrange() {
  SceneObject& fitted = Object();
  Vec2 wanted;
  if (const auto layout = fitted.Get<Layout>()) {
    if (!layout->IsEnabled()) return;
    wanted = layout->Measure();
  } else if (const auto text = fitted.Get<Text>()) {
    // A free width measures the text unwrapped; otherwise it wraps at the present width.
    wanted = text->Measure(width ? std::numeric_limits<float>::max() : fitted.Size().x);
  } else {
    return;
  }

  // The part of the size that comes from stretched anchors. Only the rest can be set: for 250
  // wanted over a span of 200, `size` becomes 50.
  const Vec2 anchorSpan = fitted.Size() - fitted.size;
  if (width) fitted.size.x = wanted.x - anchorSpan.x;
  if (height) fitted.size.y = wanted.y - anchorSpan.y;
}

void FitSize(SceneObject& object) {
  const auto fitter = object.Get<SizeFitter>();
  if (fitter && fitter->IsEnabled()) fitter->Arrange();
}

void LayOut(SceneObject& object) {
  for (const auto& part : object.AllInTree<ScreenComponent>()) {
    if (part->IsEnabled()) part->Arrange();
  }
}

}  // namespace engine
