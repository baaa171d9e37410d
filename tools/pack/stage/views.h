#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/problems.h"
#include "pack/project/catalog.h"

namespace pack {

/// A stage's views, gathered into walls and sub-rooms by the first digit of their paths.
class Views {
 public:
  Views(const Catalog& catalog, const Value& origin, Problems& problems);

  bool Has(const std::string& path) const { return views.contains(path); }
  /// Says more about a view, after all that its author said.
  void Extend(const std::string& path, const Value& description);

  /// `start`, `rooms`, `walls` and `subRooms`.
  Value Facts() const;

 private:
  struct View {
    Value origin;
    std::vector<Value> descriptions;
    /// For the entry view of a sub-room, the view it is entered from.
    Value from;
  };

  void Add(const std::string& path, const Value& sheet);
  void Describe(const Entry& entry);
  void CheckWayIn(const std::string& path, const View& view) const;
  void Need(const Value& path) const;

  Value origin;
  std::string start = "1";
  std::map<std::string, View> views;
};

}  // namespace pack
