#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/problems.h"

namespace engine {
class Registry;
}

namespace pack {

struct PackOptions {
  std::string content;
  /// A second folder laid out like `content`. Its kit and app are laid over the real ones, and its
  /// stages take the place of the real stages.
  std::string overlay;
  std::string out;
  std::string cache;
  /// All of them when empty.
  std::vector<std::string> stages;
  /// Whatever the stamps of the last run say.
  bool rebuild = false;
  /// Changes whenever the game's classes or the packer may have.
  std::string programStamp;
};

struct PackResult {
  Problems problems;
  /// The files whose bytes changed, as paths from the output folder.
  std::vector<std::string> written;
  /// Of each scene that was compiled, by name.
  std::map<std::string, std::string> outlines;
};

/// Compiles the content that has changed into bundles. A stage with a mistake in it keeps the
/// bundles it had, and the others are written all the same.
PackResult Pack(const engine::Registry& classes, const PackOptions& options);

}  // namespace pack
