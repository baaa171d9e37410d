#pragma once

#include <string>
#include <vector>

namespace pack {

struct CompiledSound {
  std::string name;
  int line = 0;
  float seconds = 0;
  std::string ogg;
};

/// Renders every score and recipe of a YAML file, in the file's order. The same text always gives
/// the same bytes. Safe on any number of threads; mistakes are thrown as `SourceError`.
std::vector<CompiledSound> CompileSounds(const std::string& yamlFile);

}  // namespace pack
