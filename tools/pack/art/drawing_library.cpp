/*
 * Resolves the references between drawings and keeps the files it has read. Follow picks a search
 * by the form of the reference: the user's own file, another sheet, the prop files or the
 * illustration set. The first three go through Open, which caches parsed files by path, while
 * illustrations have a cache and a mutex of their own. The pointers in a Drawing lead into these
 * caches, so they are good for as long as the library lives. A failed search blames the referring
 * element and suggests similar names.
 */
#include "pack/art/drawing_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "pack/source_error.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIconPrefix = "icon-";
constexpr std::string_view kPropPrefix = "prop-";
constexpr const char* kStageProps = "props.svg";
constexpr const char* kIllustrationSet = "node_modules/@iconify-json/fluent-emoji-flat/icons.json";

std::optional<fs::path> FindAtOrAbove(const fs::path& start, const fs::path& wanted) {
  // The path is made absolute so that parent_path climbs to the root, which is its own parent and
  // ends the search.
  for (fs::path folder = fs::absolute(start).lexically_normal();; folder = folder.parent_path()) {
    if (fs::exists(folder / wanted)) return folder / wanted;
    if (folder == folder.parent_path()) return std::nullopt;
  }
}

}  // namespace

DrawingLibrary::DrawingLibrary(fs::path kitProps) : kitProps(std::move(kitProps)) {}

const SvgFile& DrawingLibrary::Open(const fs::path& path) {
  const std::scoped_lock lock(filesMutex);
  // Normalising makes "a/../b.svg" and "b.svg" share one entry. The lock is held while the file is
  // read, so a second thread waits for it instead of reading again. If reading throws, the entry
  // stays null and the next call tries once more.
  std::unique_ptr<SvgFile>& file = files[fs::absolute(path).lexically_normal()];
  if (!file) file = std::make_unique<SvgFile>(path.lexically_normal().string());
  return *file;
}

Drawing DrawingLibrary::Follow(const SvgFile& file, const SvgNode& user,
                               const std::string& reference) {
  if (!reference.starts_with('#')) return FindInSheet(file, user, reference);

  const std::string id = reference.substr(1);
  // The file's own ids win over the prefixes: "#prop-tree" is first sought as the id "prop-tree"
  // here, and only then as the prop "tree".
  if (const SvgNode* own = file.Find(id)) return {&file, own};
  if (id.starts_with(kPropPrefix)) return FindProp(file, user, id.substr(kPropPrefix.size()));
  if (id.starts_with(kIconPrefix)) {
    return FindIllustration(file, user, id.substr(kIconPrefix.size()));
  }
  file.Fail(user,
            fmt::format("nothing in this file has the id '{}'{}", id, DidYouMean(id, file.Ids())));
}

Drawing DrawingLibrary::FindInSheet(const SvgFile& file, const SvgNode& user,
                                    const std::string& reference) {
  // "forest.svg#oak" splits into the name "forest.svg" and the id "oak". Without a '#', hash is
  // npos, the name is the whole reference and the result is the root of that sheet.
  const size_t hash = reference.find('#');
  const std::string name = reference.substr(0, hash);
  const fs::path path = fs::path(file.Path()).parent_path() / name;
  if (path.extension() != ".svg" || !fs::is_regular_file(path)) {
    file.Fail(user, fmt::format("there is no sheet '{}' beside this one", name));
  }

  const SvgFile& sheet = Open(path);
  if (hash == std::string::npos) return {&sheet, &sheet.Root(), {sheet.Path()}};
  const std::string id = reference.substr(hash + 1);
  if (const SvgNode* node = sheet.Find(id)) return {&sheet, node, {sheet.Path()}};
  file.Fail(user,
            fmt::format("nothing in {} has the id '{}'{}", name, id, DidYouMean(id, sheet.Ids())));
}

Drawing DrawingLibrary::FindProp(const SvgFile& file, const SvgNode& user,
                                 const std::string& name) {
  std::vector<std::string> known, searched;
  for (const fs::path& path : PropFilesFor(file)) {
    const SvgFile& props = Open(path);
    // Recorded before the lookup, so sources also lists the files that lacked the prop. If one of
    // them gains it later, the answer changes.
    searched.push_back(props.Path());
    if (const SvgNode* node = props.Find(name)) return {&props, node, searched};
    std::ranges::copy(props.Ids(), std::back_inserter(known));
  }
  file.Fail(user, fmt::format("unknown prop '{}'{}", name, DidYouMean(name, known)));
}

/// The stage's own come first, so that a new prop in the kit never changes a finished stage.
std::vector<fs::path> DrawingLibrary::PropFilesFor(const SvgFile& file) const {
  std::vector<fs::path> paths;
  std::error_code noKit;
  // With an error code, a kit folder that cannot be opened yields no entries instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(kitProps, noKit)) {
    if (entry.path().extension() == ".svg") paths.push_back(entry.path());
  }
  // Directory order is unspecified; sorting settles which file wins when two hold the same prop.
  // The stage's file is inserted afterwards so that it stays in front.
  std::ranges::sort(paths);
  if (const auto own = FindAtOrAbove(fs::absolute(file.Path()).parent_path(), kStageProps)) {
    paths.insert(paths.begin(), *own);
  }
  return paths;
}

Drawing DrawingLibrary::FindIllustration(const SvgFile& file, const SvgNode& user,
                                         const std::string& name) {
  const std::scoped_lock lock(illustrationsMutex);
  // An empty map means that the set has not been read yet. The lock covers this first reading and
  // also the parsing below.
  if (illustrations.empty()) {
    const auto json = FindAtOrAbove(kitProps, kIllustrationSet);
    if (!json) file.Fail(user, "the illustration set is not installed; run scripts/setup");
    ReadIllustrations(*json);
  }

  const auto found = illustrations.find(name);
  if (found == illustrations.end()) {
    std::vector<std::string> known;
    for (const auto& entry : illustrations) known.push_back(entry.first);
    file.Fail(user, fmt::format("unknown icon '{}'{}", name, DidYouMean(name, known)));
  }
  auto& [svg, parsed] = found->second;
  // Reading the set only stores SVG text; an icon is parsed when it is first asked for.
  if (!parsed) parsed = std::make_unique<SvgFile>(name, svg);
  return {parsed.get(), &parsed->Root()};
}

void DrawingLibrary::ReadIllustrations(const fs::path& json) {
  const auto set = nlohmann::json::parse(std::ifstream(json));
  const int width = set.at("width"), usualHeight = set.at("height");
  const auto add = [&](const std::string& name, const nlohmann::json& icon, bool mirrored) {
    // Mirroring maps x to width - x: with a width of 32, matrix(-1 0 0 1 32 0) takes x = 5 to 27.
    // The shift by the width brings the flipped drawing back into the viewBox.
    illustrations[name].svg = fmt::format(
        R"svg(<svg viewBox="0 0 {} {}"><g transform="matrix({} 0 0 1 {} 0)">{}</g></svg>)svg",
        width, icon.value("height", usualHeight), mirrored ? -1 : 1, mirrored ? width : 0,
        icon.at("body").get<std::string>());
  };
  const nlohmann::json& icons = set.at("icons");
  for (const auto& [name, icon] : icons.items()) add(name, icon, false);
  for (const auto& [name, alias] : set.at("aliases").items()) {
    // The parent has to be an entry of icons itself, because at throws for a missing key.
    add(name, icons.at(alias.at("parent").get<std::string>()), alias.value("hFlip", false));
  }
}

}  // namespace pack
