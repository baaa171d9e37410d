#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/problems.h"
#include "pack/project/catalog.h"

namespace pack {

/// A stage's items, and the objects that they bring into the item dialog.
class Items {
 public:
  Items(const Catalog& catalog, Problems& problems);

  bool Has(const std::string& item) const { return members.contains(item); }
  /// From each item's name to the member of `Item.Name` that it is given.
  const std::map<std::string, std::string>& Members() const { return members; }
  std::map<std::string, int> Numbers() const;

  bool HasInput(const std::string& name) const;
  /// Says more about a puzzle in the dialog.
  void ExtendInput(const Value& name, const Value& description);
  /// Adds a hand that points at an element of the items' sheet, and returns the path to it.
  Value AddHand(const Value& element);
  static std::string InputPath(const std::string& name) { return "ItemInputs/" + name; }

  /// `items`, `itemTouches`, `itemInputs`, `itemPictures` and `itemParticles`.
  Value Facts() const;

 private:
  void Number(const std::vector<Entry>& items, Problems& problems);
  Value ReadItem(const Entry& item);
  Value ReadAngle(const Value& angle);
  /// Files the objects away, and returns the fields that remain.
  std::vector<Entry> TakeObjects(const Value& description);
  Value Picture(const Value& id) const;

  const NamedSheet* sheet = nullptr;
  Value origin;
  std::map<std::string, std::string> members;
  std::vector<Value> templates;
  /// By the key that they are written under.
  std::map<std::string, std::vector<Entry>> objects{
      {"touches", {}}, {"inputs", {}}, {"pictures", {}}, {"particles", {}}};
};

}  // namespace pack
