#pragma once

#include <array>
#include <string>
#include <vector>

#include "pack/problems.h"
#include "pack/scene/scene_context.h"

namespace pack {

/// The sections that only a stage's files may have.
extern const std::vector<std::string> kStageSections;

/// What a stage's own files come to, in the terms of scenes.
struct Stage {
  /// What prefabs know as `$stage`.
  Value facts;
  StageWords words;
  /// The descriptions of its title, game and clear scenes.
  std::array<Value, 3> scenes;
  /// The text resources of its game scene.
  std::map<std::string, std::string> gameTexts;
};

/// `origin` is blamed for whatever the stage leaves out.
Stage ReadStage(const Catalog& catalog, const Value& origin, Problems& problems);

/// The stage's entry in `$stages`.
Value ListStage(const Catalog& catalog, const Value& origin);

}  // namespace pack
