#pragma once

#include <map>
#include <string>

#include "pack/project/catalog.h"

namespace pack {

class Schema;

/// The words that a stage gives to numbers.
struct StageWords {
  std::map<std::string, double> flags;
  /// From an item's name to the member of the game's enumeration that it is given.
  std::map<std::string, std::string> items;
};

/// Everything that a scene's description can refer to.
struct SceneContext {
  const Schema& schema;
  const Catalog& catalog;
  Globals globals;
  StageWords words;
};

}  // namespace pack
