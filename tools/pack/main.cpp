/*
 * Reads the command line into a Request and then either draws previews of the named SVG files or
 * packs the content folder. Both ways return their Problems, which main prints to stderr and turns
 * into the exit code. An exception that gets as far as main is printed as a single line and fails
 * the run as well.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/registry.h"
#include "pack/art/art_compiler.h"
#include "pack/packer.h"
#include "pack/parallel.h"
#include "pack/project/files.h"
#include "stages/register.h"

namespace {

namespace fs = std::filesystem;

struct Request {
  // Set before the options are declared, so that capture_default_str can show it in the help.
  pack::PackOptions options{.content = "content"};
  std::string tree;
  std::vector<std::string> previews;
  bool outlineRegions = false;
};

// Tries XDG_CACHE_HOME, then HOME, and without either falls back on a folder relative to the
// working directory.
std::string DefaultCache() {
  if (const char* folder = std::getenv("XDG_CACHE_HOME"))
    return fmt::format("{}/latchkey-pack", folder);
  const char* home = std::getenv("HOME");
  return home ? fmt::format("{}/.cache/latchkey-pack", home) : "build/pack-cache";
}

// The modification time of the running executable. It goes into the stamps, so rebuilding the tool
// makes all earlier output stale.
std::string ProgramStamp() {
  const fs::path program = "/proc/self/exe";
  return std::to_string(fs::last_write_time(program).time_since_epoch().count());
}

// The options are bound to the fields of the request by reference, so it must outlive the parse.
void DeclareOptions(CLI::App& cli, Request& request) {
  pack::PackOptions& options = request.options;
  cli.add_option("--content", options.content, "The folder with kit/, app/ and stages/")
      ->capture_default_str();
  cli.add_option("--overlay", options.overlay, "A folder to pack on top of its kit and app")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--out", options.out, "Where to write [build/content, or build/preview]");
  // The command line beats the environment variable, which beats the default.
  cli.add_option("--cache", options.cache, "Where to keep compiled pictures and sounds")
      ->envname("LATCHKEY_PACK_CACHE")
      ->default_val(DefaultCache());
  cli.add_option("--stage", options.stages, "Pack the app and this stage only");
  cli.add_option("--tree", request.tree, "Print the objects of this scene");
  cli.add_option("--preview", request.previews, "Only draw these SVG files as PNG")
      ->check(CLI::ExistingFile);
  cli.add_flag("--regions", request.outlineRegions, "Outline the regions in previews");
}

pack::Problems Preview(const Request& request) {
  const pack::ArtCompiler art(request.options.content + "/kit/props");
  const fs::path out = request.options.out.empty() ? "build/preview" : request.options.out;
  std::vector<std::pair<fs::path, pack::Problems>> files;
  // Each file has its own Problems, so the parallel jobs share none, and merging them afterwards
  // keeps the order of the command line.
  for (const std::string& svg : request.previews) files.emplace_back(svg, pack::Problems());
  pack::InParallel(files, [&](auto& file) {
    // Only the file name is kept: art/lamp.svg goes to build/preview/lamp.png.
    const fs::path png = out / file.first.filename().replace_extension(".png");
    file.second.Try(
        [&] { pack::WriteIfChanged(png, art.Preview(file.first, request.outlineRegions)); });
  });
  pack::Problems all;
  for (const auto& [svg, problems] : files) all.Add(problems);
  return all;
}

pack::Problems PackContent(const Request& request) {
  pack::PackOptions options = request.options;
  if (!fs::is_directory(options.content)) throw std::runtime_error("no folder " + options.content);
  if (options.out.empty()) options.out = "build/content";
  options.programStamp = ProgramStamp();
  // An outline exists only for a scene compiled in this run, so asking for one must not be
  // answered by "up to date".
  options.rebuild = !request.tree.empty();
  // The part before the first underscore is taken as the stage: "cellar_front" packs just
  // "cellar". An explicit --stage wins, and a name without an underscore narrows nothing.
  if (const size_t end = request.tree.find('_');
      end != std::string::npos && options.stages.empty()) {
    options.stages = {request.tree.substr(0, end)};
  }

  engine::Registry classes;
  game::RegisterGameClasses(classes);
  pack::PackResult result = pack::Pack(classes, options);
  if (result.outlines.contains(request.tree)) {
    fmt::print("{}", result.outlines[request.tree]);
  } else if (!request.tree.empty()) {
    result.problems.Add(fmt::format("no scene '{}' was compiled", request.tree));
  } else if (!result.written.empty()) {
    fmt::print("Wrote {} file(s) to {}\n", result.written.size(), options.out);
  }
  return result.problems;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App cli("Compiles Latchkey's content into bundles. See docs/authoring.md.");
  DeclareOptions(cli, request);
  // This macro returns from main itself after --help or a bad option.
  CLI11_PARSE(cli, argc, argv);

  try {
    // Previews replace packing; the two do not happen in one run.
    const pack::Problems problems =
        request.previews.empty() ? PackContent(request) : Preview(request);
    for (const std::string& line : problems.Lines()) fmt::print(stderr, "{}\n", line);
    return problems.Any() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "latchkey-pack: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
