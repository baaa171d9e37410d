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
Stage ReadStage(const Catalog& catalog, const std::string& key, const Value& origin,
                Problems& problems);

/// What the stage goes by once packed: its label without the spaces. It names the stage's scenes,
/// its bundles in the store and its entry in `$stages`; its folder names its classes and files.
std::string StageKey(const Value& label, const std::string& folder);

/// The `label` in the stage.yaml of this folder, read ahead of the stage's other files: nothing
/// when there is none, or when the file does not read (which is reported with the rest of it).
Value LabelIn(const std::string& stageFolder);

/// The stage's entry in `$stages`, under its key.
Value ListStage(const Catalog& catalog, const std::string& key, const Value& origin);

}  // namespace pack
