/*
 * Turns the command line into options, has their gaps filled, and plays until the window closes.
 * Each way of ending becomes an exit code: 0 for a finished game or an answered --help or
 * --version, 2 for bad usage, and EXIT_FAILURE for any other exception.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/desktop.h"
#include "engine/base/log.h"
#include "engine/storage/file_system.h"
#include "services/build_settings.h"
#include "services/device.h"
#include "services/url.h"

namespace {

constexpr int kBadUsage = 2;

// Returns an empty string for a good value and the complaint otherwise, which is how CLI11 tells
// them apart. It sees only what was typed, so a system locale that Complete fills in later does
// not pass through here.
std::string CheckLanguage(const std::string& code) {
  const bool known = services::LanguageOfLocale(code) != services::SystemLanguage::Other;
  return known ? "" : code + " is not one of jp, en, ko, cn and tw";
}

std::string CheckStore(const std::string& url) {
  const bool known = services::IsWebUrl(url) || url.starts_with("file://");
  return known ? "" : url + " is not an http://, https:// or file:// address";
}

// Handed to the version flag as a function, so the settings are read only when --version is given.
// If they are missing, the exception ends in main's last handler.
std::string Version() {
  const auto json = engine::Disk().Read(app::ShippedContentFolder() + "/settings.json");
  if (!json) throw std::runtime_error("the game's content has not been packed");
  const services::BuildSettings build = services::ParseBuildSettings(*json);
  return build.productName + " " + build.version;
}

void Declare(CLI::App& line, app::Options& options) {
  line.add_option("--lang", options.language, "jp, en, ko, cn or tw; otherwise the system's")
      ->option_text("CODE")
      ->check(CheckLanguage);
  line.add_option("--solo", options.soloStage, "Play as the build that holds this stage alone")
      ->option_text("STAGE");
  line.add_flag("--no-ads", options.noAds, "Play as the build without advertisements");
  line.add_option("--store", options.store, "Download stages from this web server")
      ->option_text("URL")
      ->check(CheckStore);
  line.add_option("--data-dir", options.dataFolder, "Keep saves and downloads in this folder")
      ->option_text("FOLDER");
  line.add_flag("--debug", options.debug, "Debug tools and the whole log, on a save of its own");
  line.set_version_flag("--version", Version, "Print the version and exit");

  // Holds for options added after this call, so moving one across this line changes its group in
  // the help.
  line.option_defaults()->group("For authors");
  line.add_option("--content", options.contentFolder, "Play what latchkey-pack wrote here")
      ->option_text("FOLDER");
  line.add_option("--scene", options.firstScene, "Start in this scene")->option_text("NAME");
  line.add_flag("--check-drawing", options.checkDrawing,
                "Draw each frame once more from nothing, and log where the two differ");
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  CLI::App line("Latchkey: find your way out, one room at a time.", "latchkey");
  try {
    Declare(line, options);
    line.parse(argc, argv);
    if (options.debug) engine::SetConsoleLevel(engine::LogLevel::Info);
    app::PlayOnDesktop(app::Complete(options));
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    // This handler has to stand before the next: Success, which --help and --version throw, is
    // itself a ParseError and would otherwise be reported as bad usage.
    return line.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "latchkey: {} (see --help)\n", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "latchkey: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
