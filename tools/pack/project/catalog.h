#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/art/sheet.h"
#include "pack/sound/sound_compiler.h"
#include "pack/values/evaluator.h"

namespace pack {

inline constexpr const char* kKitName = "kit";

struct NamedSheet : Sheet {
  std::string name;
  std::string folder;  ///< The name of the catalog it belongs to.
  std::string file;
};

/// One element of one sheet.
struct Artwork {
  const NamedSheet* sheet = nullptr;
  const SheetElement* element = nullptr;

  explicit operator bool() const { return element != nullptr; }
  friend bool operator==(const Artwork&, const Artwork&) = default;
  bool IsSprite() const { return element->kind == SheetElement::Kind::Sprite; }
  /// What bundles file its picture under.
  std::string Key() const { return sheet->folder + "/" + sheet->name + "/" + element->id; }
};

struct NamedSound : CompiledSound {
  std::string folder;

  std::string Key() const { return folder + "/" + name; }
};

using Definitions = std::map<std::string, Entry>;

/// Everything that one folder of content defines: the kit, the app or a stage. What it lacks is
/// looked for in the kit.
struct Catalog {
  std::string name;
  const Catalog* kit = nullptr;

  Definitions constants, texts, prefabs, scenes, resources;
  std::map<std::string, NamedSheet> sheets;
  std::map<std::string, NamedSound> sounds;

  /// A stage's own sections, and the descriptions of its views by path.
  Definitions sections;
  std::multimap<std::string, Entry> views;
  std::vector<std::string> viewSheets;

  Value Section(const std::string& section) const;
  Globals MakeGlobals() const;
  const Entry* FindPrefab(const std::string& prefab) const;
  std::vector<std::string> PrefabNames() const;

  /// These fail at the place of the name they are given.
  const NamedSheet& GetSheet(const Value& sheet) const;
  const NamedSound& GetSound(const Value& sound) const;
  /// `sheet/id`, or an id of the sheet `near`.
  Artwork GetElement(const Value& id, const NamedSheet* near) const;
  /// The same, and failing that the one sprite of that name here or in the kit.
  Artwork GetSprite(const Value& id, const NamedSheet* near) const;
  /// The ids that fit `sheet/pattern`, or a pattern of the sheet `near`.
  std::vector<Value> ElementsLike(const Value& pattern, const NamedSheet* near) const;

 private:
  /// The sheet that `sheet/id` or a bare id is in, and the id alone.
  std::pair<const NamedSheet*, std::string> Locate(const Value& id, const NamedSheet* near) const;
  std::vector<const Catalog*> OwnThenKit() const;
};

Artwork FindElement(const NamedSheet& sheet, const std::string& id);

}  // namespace pack
