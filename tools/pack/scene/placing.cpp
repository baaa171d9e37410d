/*
 * Works out an object's placement from its properties, its artwork and its anchors. Place and
 * MiddleOn call each other: artwork is positioned on a sheet, but an offset counts from the
 * parent's middle, and a parent that has no artwork on that sheet must first be placed itself.
 * Each round climbs one step up the tree, so the recursion ends.
 */
#include "pack/scene/placing.h"

#include <fmt/format.h>

namespace pack {
namespace {

using engine::Placement;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 kMiddle{0.5f, 0.5f};

Rect ReadAnchors(const Value& value, const Literals& literals) {
  static const std::map<std::string, Rect> kNamed = {
      {"fill", {{0, 0}, {1, 1}}},        {"centre", {kMiddle, kMiddle}},
      {"top", {{0.5f, 1}, {0.5f, 1}}},   {"bottom", {{0.5f, 0}, {0.5f, 0}}},
      {"left", {{0, 0.5f}, {0, 0.5f}}},  {"right", {{1, 0.5f}, {1, 0.5f}}},
      {"top-left", {{0, 1}, {0, 1}}},    {"top-right", {{1, 1}, {1, 1}}},
      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}}};
  if (value.IsText()) {
    if (kNamed.contains(value.AsText())) return kNamed.at(value.AsText());
    value.Fail(fmt::format("no anchor '{}'{}", value.AsText(),
                           DidYouMean(value.AsText(), KeysOf(kNamed))));
  }
  const std::vector<Value> numbers = value.Items();
  // Four numbers are two corners: [0, 0, 1, 0.5] gives min (0, 0) and max (1, 0.5). Anything else
  // is read as one point, used for both.
  if (numbers.size() != 4) return {literals.Vector(value), literals.Vector(value)};
  return {literals.Vector(value.List({numbers[0], numbers[1]})),
          literals.Vector(value.List({numbers[2], numbers[3]}))};
}

/// The point of a sheet that lies under the middle of an object.
Vec2 MiddleOn(const NamedSheet* sheet, const Draft& object, const SceneContext& context) {
  if (object.artwork.sheet == sheet) return object.artwork.element->box.Centre();
  // The holder of a sheet has the sheet's origin under its middle, so the climb stops there with
  // zero.
  if (object.ownSheet || object.NearestSheet() != sheet) return {};
  const Placement placement = Place(object, context);
  return MiddleOn(sheet, *object.parent, context) + placement.offset +
         (kMiddle - placement.pivot) * placement.size;
}

// Turns a pivot in sheet coordinates into a fraction of the box. With min (10, 20), size (40, 20)
// and pivot (20, 30) it is (0.25, 0.5). A box without width or height would divide by zero, so it
// gets the middle.
Vec2 PivotOf(const SheetElement& element) {
  const Vec2 size = element.box.Size(), fromCorner = element.pivot - element.box.min;
  return size.x > 0 && size.y > 0 ? Vec2{fromCorner.x / size.x, fromCorner.y / size.y} : kMiddle;
}

}  // namespace

Placement Place(const Draft& object, const SceneContext& context) {
  const Literals literals(context, object);
  const auto vector = [&](const std::string& property, Vec2 otherwise) {
    const Value value = object.Property(property);
    return value.IsNothing() ? otherwise : literals.Vector(value);
  };

  Placement placement;
  if (object.properties.contains("draw")) placement.size = object.ownSheet->size;
  if (const Artwork& artwork = object.artwork) {
    const Rect& box = artwork.element->box;
    placement.size = box.Size();
    // The pivot is settled before the offset that depends on it, so a pivot of the author's own
    // leaves the artwork where it was drawn.
    placement.pivot = vector("pivot", PivotOf(*artwork.element));
    placement.offset =
        box.min + placement.pivot * box.Size() - MiddleOn(artwork.sheet, *object.parent, context);
  }
  if (const Value anchor = object.Property("anchor"); !anchor.IsNothing()) {
    const Rect anchors = ReadAnchors(anchor, literals);
    placement.anchorMin = anchors.min;
    placement.anchorMax = anchors.max;
    // Along an axis where the anchors differ, the artwork's size is dropped; an explicit `size`
    // below still applies.
    if (anchors.Size().x != 0) placement.size.x = 0;
    if (anchors.Size().y != 0) placement.size.y = 0;
  }
  placement.size = vector("size", placement.size);
  placement.pivot = vector("pivot", placement.pivot);
  placement.offset = vector("position", placement.offset) + vector("offset", {});
  placement.scale = vector("scale", placement.scale);
  if (const Value rotation = object.Property("rotation"); !rotation.IsNothing()) {
    placement.rotation = static_cast<float>(literals.Number(rotation));
  }
  return placement;
}

}  // namespace pack
