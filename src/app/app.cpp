/*
 * Builds the running game from its options and the given machine, and advances it one frame at a
 * time. App owns a single Layers, whose constructor reads the settings, connects the services and
 * then creates the world and its screen. Each Step updates the services, steps the world and draws
 * the result. Absent settings, an unknown solo stage or a first scene that does not load end in an
 * exception.
 */
#include "app/app.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/scene_names.h"
#include "engine/assets/bundle_library.h"
#include "engine/assets/content_layout.h"
#include "engine/scene/registry.h"
#include "engine/storage/file_system.h"
#include "engine/ui/screen.h"
#include "services/connect.h"
#include "services/url.h"
#include "stages/register.h"

namespace app {
namespace {

std::string BuiltInStore(const Options& options) {
  return std::filesystem::absolute(options.contentFolder) / engine::kStoreFolder;
}

services::BuildSettings ReadBuildSettings(const Options& options, engine::FileSystem& files) {
  const auto json = files.Read(options.contentFolder + "/settings.json");
  if (!json) throw std::runtime_error("there is no packed content in " + options.contentFolder);

  services::BuildSettings build = services::ParseBuildSettings(*json);
  // A stage name given in the options replaces the packed one, while noAds and debug can only
  // switch their settings on.
  if (!options.soloStage.empty()) build.soloStage = options.soloStage;
  build.ads.removeAd |= options.noAds;
  build.debug |= options.debug;
  if (build.IsSolo() && !files.Exists(BuiltInStore(options) + "/" +
                                      engine::kStageParts[0].StorePath(build.soloStage))) {
    throw std::runtime_error("there is no stage named " + build.soloStage);
  }
  return build;
}

engine::Registry AllClasses(const Machine& machine) {
  engine::Registry classes;
  game::RegisterGameClasses(classes);
  if (machine.addClasses) machine.addClasses(classes);
  return classes;
}

engine::LibraryOptions LibraryFor(const Options& options, const services::BuildSettings& build) {
  // A first scene counts as part of a stage when StageNameOf returns something other than the name
  // it was given.
  const bool startsInStage = game::StageNameOf(options.firstScene) != options.firstScene;
  return {.contentFolder = options.contentFolder,
          .entryScene = build.IsSolo() ? game::TitleSceneOf(build.soloStage)
                                       : std::string(game::kSelectScene),
          .debug = build.debug,
          .stagesBuiltIn = build.IsSolo() || startsInStage};
}

}  // namespace

// Members are built in the order of their declaration, whatever the initializer list says:
// services reads machine.files, and library needs classes and services.build. The world and the
// screen wait in optionals until the services are connected.
struct App::Layers {
  Layers(const Options& options, Machine given)
      : machine(std::move(given)),
        services(ReadBuildSettings(options, machine.files),
                 {.language = services::LanguageOfLocale(options.language),
                  .dataFolder = options.dataFolder,
                  .cacheFolder = options.cacheFolder}),
        classes(AllClasses(machine)),
        library(classes, machine.files, LibraryFor(options, services.build)) {
    ConnectServices(options);
    world.emplace(engine::Host{classes, library, machine.files, options.dataFolder,
                               machine.calendar, machine.seed});
    screen.emplace(*world, machine.fonts);
  }

  void ConnectServices(const Options& options) {
    const std::string store =
        options.store.empty() ? services::FileUrl(BuiltInStore(options)) : options.store;
    services.device.apiLevel = services.build.apiLevel;
    services::Connect(services, machine.files, {store, options.storePatience}, machine.openLink);
    // screen is still empty when this is set, so a capture may be asked for only once the
    // constructor has filled it. Capturing this relies on Layers staying at one address, as it
    // does behind App's unique_ptr.
    services.captureScreen = [this](const std::string& path) {
      machine.files.Replace(path, machine.capture(screen->Draw()));
    };
  }

  Machine machine;
  services::Services services;
  engine::Registry classes;
  engine::BundleLibrary library;
  std::optional<engine::Screen> screen;
  /// Ends first: its components may use all the rest as they go.
  std::optional<engine::World> world;
};

App::App(const Options& options, Machine machine)
    : layers(std::make_unique<Layers>(options, std::move(machine))) {
  if (options.firstScene.empty()) {
    layers->world->LoadScene(game::kEntrySceneIndex);
  } else {
    layers->world->LoadScene(options.firstScene);
  }
}

// Defined after Layers because unique_ptr needs the complete type to delete it.
App::~App() = default;

const engine::DrawList& App::Step(float seconds) {
  if (layers->machine.waitsForNetwork) layers->services.WaitUntilIdle();
  layers->services.Update(seconds);
  layers->world->Step(seconds);
  // The name is tested after the world has stepped, so a first scene that fails to load is
  // reported from Step and not from the constructor.
  if (layers->world->SceneName().empty()) throw std::runtime_error("the first scene did not load");
  return layers->screen->Draw();
}

}  // namespace app
