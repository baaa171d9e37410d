#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pack/scene/draft.h"

namespace pack {

/// The kind of object that a reference is after.
struct Wanted {
  /// The component it must have, for messages; empty when any object will do.
  std::string what;
  std::function<bool(const Draft&)> fits;
};

/// Finds the objects that references name, nearest first.
class References {
 public:
  explicit References(Draft& scene);

  /// At least one object, and more only for a path with a `*`.
  std::vector<const Draft*> Find(const Value& path, const Draft& from, const Wanted& wanted) const;
  const Draft& FindOne(const Value& path, const Draft& from, const Wanted& wanted) const;
  /// The object itself if it fits, or else the nearest that does.
  const Draft& FindNearest(const Value& where, const Draft& from, const Wanted& wanted) const;

 private:
  std::vector<const Draft*> Search(const std::string& path, const Draft& from,
                                   const Wanted& wanted) const;

  const Draft& scene;
  std::vector<std::string> names;
  std::map<std::string, const Draft*> landmarks;
};

}  // namespace pack
