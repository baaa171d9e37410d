/*
 * Finds things by name in a folder's own definitions first and in the kit's after that. Lookups
 * given a Value report a miss at its place in the source, while FindElement, FindPrefab and
 * Section answer with something empty or null. The sheets, sounds, entries and artwork handed out
 * point into the catalogs' maps, so they last no longer than the catalog they came from.
 */
#include "pack/project/catalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {

Artwork FindElement(const NamedSheet& sheet, const std::string& id) {
  // If two elements share an id, the first one is found.
  const auto found = std::ranges::find(sheet.elements, id, &SheetElement::id);
  return found == sheet.elements.end() ? Artwork{} : Artwork{&sheet, &*found};
}

std::vector<const Catalog*> Catalog::OwnThenKit() const {
  // Callers that stop at the first match rely on this order to let a folder's own definition hide
  // the kit's.
  if (kit) return {this, kit};
  return {this};
}

Value Catalog::Section(const std::string& section) const {
  const auto found = sections.find(section);
  return found == sections.end() ? Value() : found->second.value;
}

Globals Catalog::MakeGlobals() const {
  Globals globals;
  std::vector<Entry> allTexts;
  for (const Catalog* catalog : OwnThenKit()) {
    // The first value put in stays, so a stage's constant hides the kit's constant of the same
    // name.
    for (const auto& [key, entry] : catalog->constants) globals.emplace(key, entry.value);
    for (const auto& [key, entry] : catalog->texts) {
      // These go into a list, which would take a name twice, so the kit's text is dropped by hand
      // when this catalog has its own.
      if (catalog == this || !texts.contains(key)) allTexts.push_back(entry);
    }
  }
  globals["text"] = Value().Map(std::move(allTexts));
  return globals;
}

const Entry* Catalog::FindPrefab(const std::string& prefab) const {
  const auto found = prefabs.find(prefab);
  if (found != prefabs.end()) return &found->second;
  return kit ? kit->FindPrefab(prefab) : nullptr;
}

std::vector<std::string> Catalog::PrefabNames() const {
  std::vector<std::string> names;
  for (const Catalog* catalog : OwnThenKit()) {
    // A prefab defined both here and in the kit is listed twice.
    std::ranges::copy(KeysOf(catalog->prefabs), std::back_inserter(names));
  }
  return names;
}

namespace {

// The pointer to member picks the map to search, so sheets and sounds share one lookup. Names for
// the suggestion are gathered just when the lookup has failed, from both catalogs. No return
// follows Fail, so it has to leave by an exception.
template <class T>
const T& Get(const std::vector<const Catalog*>& catalogs, std::map<std::string, T> Catalog::*shelf,
             const Value& name, std::string_view what) {
  for (const Catalog* catalog : catalogs) {
    const auto found = (catalog->*shelf).find(name.AsText());
    if (found != (catalog->*shelf).end()) return found->second;
  }
  std::vector<std::string> known;
  for (const Catalog* catalog : catalogs) {
    std::ranges::copy(KeysOf(catalog->*shelf), std::back_inserter(known));
  }
  name.Fail(fmt::format("no {} '{}'{}", what, name.AsText(), DidYouMean(name.AsText(), known)));
}

}  // namespace

const NamedSheet& Catalog::GetSheet(const Value& sheet) const {
  return Get(OwnThenKit(), &Catalog::sheets, sheet, "sheet");
}

const NamedSound& Catalog::GetSound(const Value& sound) const {
  return Get(OwnThenKit(), &Catalog::sounds, sound, "sound");
}

std::pair<const NamedSheet*, std::string> Catalog::Locate(const Value& id,
                                                          const NamedSheet* near) const {
  std::string element = id.AsText();
  // A sheet named in the id takes the place of near: ui/door gives the sheet ui and the id door.
  // The split is at the first slash, so ui/a/b looks for a/b on ui.
  if (const size_t slash = element.find('/'); slash != std::string::npos) {
    near = &GetSheet(id.Text(element.substr(0, slash)));
    element.erase(0, slash + 1);
  }
  if (!near) id.Fail(fmt::format("which sheet has '{}'? No object above this names one", element));
  return {near, element};
}

std::vector<Value> Catalog::ElementsLike(const Value& pattern, const NamedSheet* near) const {
  const auto [sheet, wanted] = Locate(pattern, near);
  std::vector<Value> ids;
  for (const SheetElement& element : sheet->elements) {
    // Results carry the sheet's name, so they can be looked up later without near. The pattern is
    // held against the id alone; the sheet's name has to be exact.
    if (Matches(wanted, element.id)) ids.push_back(pattern.Text(sheet->name + "/" + element.id));
  }
  if (ids.empty()) pattern.Fail(fmt::format("the sheet '{}' has no '{}'", sheet->name, wanted));
  return ids;
}

Artwork Catalog::GetElement(const Value& id, const NamedSheet* near) const {
  const auto [sheet, element] = Locate(id, near);
  if (const Artwork found = FindElement(*sheet, element)) return found;

  std::vector<std::string> known;
  for (const SheetElement& other : sheet->elements) known.push_back(other.id);
  id.Fail(fmt::format("the sheet '{}' has no '{}'{}", sheet->name, element,
                      DidYouMean(element, known)));
}

Artwork Catalog::GetSprite(const Value& id, const NamedSheet* near) const {
  // An id with a slash is taken at its word, and a region there is a mistake. For a bare id, a
  // region of that name on the near sheet is passed over and the search goes on.
  const std::string& wanted = id.AsText();
  if (wanted.find('/') != std::string::npos) {
    const Artwork found = GetElement(id, near);
    if (!found.IsSprite()) id.Fail(fmt::format("'{}' is a region, not a sprite", wanted));
    return found;
  }
  if (const Artwork found = near ? FindElement(*near, wanted) : Artwork{};
      found && found.IsSprite()) {
    return found;
  }

  std::vector<std::string> known;
  for (const Catalog* catalog : OwnThenKit()) {
    // Starts afresh for each catalog, so a name is ambiguous just when two sheets of the same
    // catalog have it. With door on one sheet here and one in the kit, this catalog's sprite is
    // returned before the kit is looked at.
    std::vector<Artwork> found;
    for (const auto& [sheetName, sheet] : catalog->sheets) {
      const Artwork artwork = FindElement(sheet, wanted);
      if (artwork && artwork.IsSprite()) found.push_back(artwork);
    }
    if (found.size() > 1) {
      id.Fail(fmt::format("'{0}' could be '{1}/{0}' or '{2}/{0}'", wanted, found[0].sheet->name,
                          found[1].sheet->name));
    }
    if (!found.empty()) return found[0];
    for (const auto& [sheetName, sheet] : catalog->sheets) {
      for (const SheetElement& element : sheet.elements) {
        if (element.kind == SheetElement::Kind::Sprite) known.push_back(element.id);
      }
    }
  }
  id.Fail(fmt::format("no sprite '{}'{}", wanted, DidYouMean(wanted, known)));
}

}  // namespace pack
