#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/problems.h"
#include "pack/values/value.h"

namespace pack {

class Items;
class Views;

/// Each step's flag: the one it names, or else the next whole number.
std::map<std::string, double> NumberSteps(const Value& section, Problems& problems);

/// A stage's steps. The flag table, the picture hints and the text hints all come from this one
/// list, so they cannot drift apart.
class Steps {
 public:
  /// Puts the hands that tiles point with into the views and the item dialog.
  Steps(const Value& section, Views& views, Items& items, Problems& problems);

  const std::map<std::string, double>& Flags() const { return flags; }
  /// The steps whose change in a close-up is too small to be seen on its wall.
  const std::vector<std::string>& UnseenOnWall() const { return unseenOnWall; }

  /// `steps`, `flags` and `hints`.
  Value Facts() const;
  std::string HintTexts() const;

 private:
  void AddHint(const Entry& step);
  Value ReadTile(const Value& tile);
  Value ShowItem(const Value& tile, const Value& item);
  Value ShowObject(const Value& tile, const Value& subject);

  Value origin;
  Views& views;
  Items& items;
  std::map<std::string, double> flags;
  std::vector<Value> names, hints, texts;
  std::vector<std::string> unseenOnWall;
};

}  // namespace pack
