/*
 * Gives tests a World built from scenes written in code, a scratch folder and a clock that moves
 * only when the test steps it. Tests add functions to the builders of HandMadeScenes, and the
 * world gets its objects by looking them up there by name.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "engine/base/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/world.h"
#include "engine/storage/file_system.h"
#include "support/captured_log.h"
#include "support/scratch_folder.h"

namespace support {

/// Scenes put together in code: each is a function that fills in one root, named like the scene.
class HandMadeScenes : public engine::SceneLibrary {
 public:
  // Index 2 gives "Scene2", so that is the key a builder needs to be found under that name.
  std::string SceneAt(int buildIndex, std::string_view) override {
    return "Scene" + std::to_string(buildIndex);
  }

  std::vector<std::shared_ptr<engine::SceneObject>> BuildScene(std::string_view name) override {
    return {BuildResource(name)};
  }

  std::shared_ptr<engine::SceneObject> BuildResource(std::string_view name) override {
    const auto builder = builders.find(name);
    if (builder == builders.end()) throw engine::Fault("there is no " + std::string(name));
    auto root = engine::SceneObject::Detached(std::string(name));
    builder->second(*root);
    return root;
  }

  std::optional<std::string> TextResource(std::string_view, std::string_view) override {
    return std::nullopt;
  }

  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::function<void(engine::SceneObject&)>, std::less<>> builders;
};

/// An empty World on a stepped clock, with no app around it.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;

  WorldTest() { Restart(); }

  // Replaces only the world. The folder, registry and builders stay, so a test can look at what
  // outlives a restart.
  void Restart() {
    world.reset();
    world.emplace(
        engine::Host{classes, scenes, disk, data.path, [] { return engine::DateTime{}; }});
  }

  void Step() { world->Step(kFrame); }
  void Pass(float seconds) {
    // Rounding absorbs the inexact 0.01f: Pass(0.25f) takes 25 steps, even if the quotient falls
    // just short of 25.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
  }

  CapturedLog log;
  ScratchFolder data;
  engine::Disk disk{engine::Disk::Sync::Never};
  engine::Registry classes;
  HandMadeScenes scenes;
  // Declared last, so it is destroyed before the members that its Host was made from.
  std::optional<engine::World> world;
};

}  // namespace support
