/*
 * Connects drafts with the elements drawn on sheets. Add first finds the artwork that drafts name,
 * then lets Fill give every element of each drawn sheet an object, nest those objects and order
 * them, and finally dresses whatever takes art with the prefab `Piece`. The steps build on each
 * other: Fill can tell which elements are taken only when all artwork has been found, and dressing
 * must include the objects that Fill creates. The sets of landmarks and untaken pieces carry what
 * was learnt on the way to the later steps.
 */
#include "pack/scene/scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "pack/scene/expander.h"

namespace pack {
namespace {

// `art` takes an element and gets dressed as a piece; `place` merely puts an object where the
// element is.
bool TakesArt(const Draft& object) { return object.properties.contains("art"); }

const char* KindName(SheetElement::Kind kind) {
  switch (kind) {
    case SheetElement::Kind::Box:
      return "box";
    case SheetElement::Kind::Circle:
      return "circle";
    case SheetElement::Kind::Polygon:
      return "polygon";
    default:
      return "sprite";
  }
}

Value PlaceOf(const Artwork& artwork) {
  return Value::Place(artwork.sheet->file, artwork.element->line);
}

class Scenery {
 public:
  Scenery(const Catalog& catalog, Expander& expander, Problems& problems)
      : catalog(catalog), expander(expander), problems(problems) {}

  void Add(Draft& scene) {
    std::vector<Draft*> drawn;
    for (Draft* object : scene.Subtree()) {
      problems.Try([&] { FindArtwork(*object); });
      if (object->IsOn("unique")) landmarks.insert(object->name);
      if (object->properties.contains("draw")) drawn.push_back(object);
    }
    // Inner sheets first: filling an outer one may do away with their drafts.
    std::for_each(drawn.rbegin(), drawn.rend(), [&](Draft* holder) { Fill(*holder); });
    // The subtree is listed afresh because Fill has changed it. The list is complete before
    // dressing starts, so children that `Piece` brings along are not dressed in turn.
    for (Draft* object : scene.Subtree()) {
      if (object->artwork && TakesArt(*object)) Dress(*object);
    }
  }

 private:
  void FindArtwork(Draft& object) const {
    const Value id = object.Property(TakesArt(object) ? "art" : "place");
    if (!id.IsNothing()) object.artwork = catalog.GetElement(id, object.NearestSheet());
  }

  void Fill(Draft& holder) {
    const NamedSheet& sheet = *holder.ownSheet;
    std::map<std::string, Draft*> pieces;
    // Every element has its object before any is nested, since `in` may name an element that comes
    // later in the sheet.
    for (const SheetElement& element : sheet.elements) {
      pieces[element.id] = &ObjectFor(holder, {&sheet, &element});
    }
    for (const SheetElement& element : sheet.elements) {
      Draft& piece = *pieces[element.id];
      // Objects that already sit deeper in the tree stay where they are.
      if (piece.parent == &holder && element.data.contains("in")) {
        problems.Try([&] { Nest(piece, {&sheet, &element}, pieces); });
      }
    }
    SortByDocument(holder);
  }

  /// The object that took the element, or else the holder's child of that name.
  Draft& ObjectFor(Draft& holder, const Artwork& artwork) {
    Draft* named = holder.FindChild(artwork.element->id);
    if (named && named->artwork) {
      // For a region, a child that merely has its `place` there is enough. A sprite has to be
      // taken with `art`, or nothing would show it.
      if (named->artwork == artwork && (TakesArt(*named) || !artwork.IsSprite())) return *named;
      // The child has the name but stands for something else, so it is left alone and the search
      // goes on without it.
      named = nullptr;
    }
    for (Draft* taker : holder.Subtree()) {
      if (taker->artwork != artwork || !TakesArt(*taker)) continue;
      // The element was taken elsewhere while a child of its name also describes it. The taker
      // absorbs that child, which is then destroyed. If the taker sits inside the child, detaching
      // the child would remove both, so it stays.
      if (named && !IsWithin(*taker, *named))
        taker->Absorb(*named->Detach(), Draft::Precedence::Other);
      return *taker;
    }

    const Value id = PlaceOf(artwork).Text(artwork.element->id);
    Draft& piece = named ? *named : holder.AddChild(id);
    piece.artwork = artwork;
    // Set as if the author had written it, so that Add will dress the piece too.
    piece.properties["art"] = id;
    untaken.insert(&piece);
    // A region with a number for a name leads to a view: "12" needs an object of that name that is
    // marked `unique`.
    if (!artwork.IsSprite() && id.TryNumber() && !landmarks.contains(piece.name)) {
      problems.Add(
          id.Error(fmt::format("this region leads to view {}, which does not exist", piece.name)));
    }
    return piece;
  }

  // An object counts as within itself, which is how Nest also catches an element that names itself
  // in `in`.
  static bool IsWithin(const Draft& object, const Draft& outer) {
    return &object == &outer || (object.parent && IsWithin(*object.parent, outer));
  }

  void Nest(Draft& piece, const Artwork& artwork, std::map<std::string, Draft*>& pieces) const {
    const Value id = PlaceOf(artwork).Text(artwork.element->data.at("in"));
    Draft& parent = *pieces.at(catalog.GetElement(id, artwork.sheet).element->id);
    // Checked before detaching, as a loop would cut both objects off from the scene.
    if (IsWithin(parent, piece)) id.Fail(fmt::format("'{}' would be inside itself", piece.name));
    parent.Adopt(piece.Detach());
  }

  // Puts the holder's children in the order of the sheet's elements. A child with an element of
  // its own ranks by that one; otherwise the earliest element inside it counts, so a group holding
  // elements 4 and 2 ranks as 2. Children marked `front` or without any element go last, and the
  // stable sort keeps their order among themselves.
  static void SortByDocument(Draft& holder) {
    constexpr auto kOnTop = std::numeric_limits<std::ptrdiff_t>::max();
    std::map<const Draft*, std::ptrdiff_t> ranks;
    for (const auto& child : holder.children) {
      std::ptrdiff_t& rank = ranks[child.get()] = kOnTop;
      if (child->IsOn("front")) continue;
      for (const Draft* part : child->Subtree()) {
        if (part->artwork.sheet != holder.ownSheet) continue;
        // The subtraction gives an index only because `element` points into this sheet's own list.
        rank = std::min(rank, part->artwork.element - holder.ownSheet->elements.data());
        if (part == child.get()) break;
      }
    }
    std::ranges::stable_sort(holder.children, {},
                             [&](const auto& child) { return ranks[child.get()]; });
  }

  /// What the author and the prefabs said about the object holds over what `Piece` says.
  void Dress(Draft& object) {
    const Value at = PlaceOf(object.artwork);
    // The draft gets the object's name, parent and sheet, so that the prefab expands as it would
    // in the object's place.
    Draft piece{.name = object.name, .parent = object.parent, .ownSheet = object.ownSheet};
    expander.Apply(piece, at.Record({{"Piece", PieceArguments(object, at)}}));
    object.Absorb(piece, Draft::Precedence::Own);
  }

  Value PieceArguments(const Draft& object, const Value& at) const {
    const SheetElement& element = *object.artwork.element;
    std::vector<Value> classes, outline;
    for (const ComponentDraft& component : object.components) {
      classes.push_back(at.Text(component.className));
    }
    for (const engine::Vec2 corner : element.outline) {
      // Corners become relative to the pivot: corner (40, 25) with pivot (30, 20) gives (10, 5).
      const engine::Vec2 local = corner - element.pivot;
      outline.push_back(at.List({at.Number(local.x), at.Number(local.y)}));
    }
    std::vector<std::pair<std::string, Value>> data;
    for (const auto& [name, text] : element.data) data.emplace_back(name, Words(at, text));

    return at.Record({{"kind", at.Text(KindName(element.kind))},
                      {"sprite", at.Text(object.artwork.sheet->name + "/" + element.id)},
                      {"origin", at.List({at.Number(element.pivot.x), at.Number(element.pivot.y)})},
                      {"outline", at.List(outline)},
                      {"data", at.Record(data)},
                      {"classes", at.List(classes)},
                      {"taken", at.Switch(!untaken.contains(&object))},
                      {"namedLikeView", at.Switch(landmarks.contains(object.name))}});
  }

  /// An attribute of several words is a list.
  static Value Words(const Value& at, const std::string& text) {
    // "12, 7" becomes a list of two texts, "red" stays a plain text, and an empty attribute
    // becomes an empty list.
    std::vector<Value> words;
    for (size_t end = 0, start; (start = text.find_first_not_of(" ,", end)) != std::string::npos;) {
      end = text.find_first_of(" ,", start);
      words.push_back(at.Text(text.substr(start, end - start)));
    }
    return words.size() == 1 ? words[0] : at.List(words);
  }

  const Catalog& catalog;
  Expander& expander;
  Problems& problems;
  std::set<std::string> landmarks;
  std::set<const Draft*> untaken;
};

}  // namespace

void AddScenery(Draft& scene, const Catalog& catalog, Expander& expander, Problems& problems) {
  Scenery(catalog, expander, problems).Add(scene);
}

}  // namespace pack
