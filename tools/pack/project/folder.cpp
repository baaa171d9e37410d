/*
 * Turns the layers of a folder into one catalog. The constructor sorts the files into media and
 * descriptions, ReadDescriptions fills in what the YAML defines, and ShelveMedia adds sheets and
 * sounds after the media have been compiled. Layers are worked through in the order given, so a
 * plain assignment lets a later one replace an earlier one. Mistakes gather in problems instead of
 * ending the work.
 */
#include "pack/project/folder.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>

#include "pack/project/files.h"
#include "pack/project/media_cache.h"
#include "pack/project/translations.h"
#include "pack/stage/stage.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

/// "12" for views/12-altar.svg; empty for a file that is no view.
std::string ViewPath(const fs::path& path) {
  // Without a dash the whole stem is taken, so 12.svg is view 12 as well. A leading zero, as in
  // 07-door, rules a file out, and a stem that starts with a dash leaves nothing, which also means
  // no view.
  const std::string stem = path.stem(), digits = stem.substr(0, stem.find('-'));
  const bool isPath =
      !digits.starts_with('0') && digits.find_first_not_of("0123456789") == digits.npos;
  return path.parent_path() == "views" && isPath ? digits : "";
}

}  // namespace

void Medium::Compile(MediaCache& cache) {
  // Mistakes go into the medium's own list, so that media can be compiled side by side without
  // sharing one. ShelveMedia brings the lists together.
  problems.Try([&] {
    if (sheetName.empty()) {
      sounds = cache.SoundsOf(file);
    } else {
      sheet = cache.SheetOf(file);
    }
  });
}

Folder::Folder(Kind kind, std::string name, std::vector<std::string> folderLayers)
    : catalog{.name = name}, key(std::move(name)), kind(kind), layers(std::move(folderLayers)) {
  std::string sources;
  for (const std::string& layer : layers) {
    for (const std::string& path : FilesBelow(layer)) {
      if (!path.ends_with(".svg") && !path.ends_with(".yaml")) continue;
      // Path and digest both count, so renaming a file changes the stamp as editing does. Props
      // are included, although Classify sets them aside.
      sources += path + Digest(ReadBytes(layer + "/" + path));
      Classify(layer, path);
    }
  }
  stamp = Digest(sources);
}

void Folder::Classify(const std::string& layer, const std::string& relative) {
  const fs::path path = relative;
  const std::string file = layer + "/" + relative;
  const std::string view = kind == Kind::Stage ? ViewPath(path) : "";
  if (path.extension() == ".svg") {
    if (path.stem() == "props" || relative.starts_with("props/")) return;
    // A view's sheet goes by its digits, so views/12-altar.svg becomes 12. Other sheets go by
    // their stem without the folder, so a/ui.svg and b/ui.svg in one layer clash, which Claim
    // reports.
    media.push_back({file, view.empty() ? path.stem().string() : view, layer});
    if (!view.empty()) catalog.viewSheets.push_back(view);
  } else if (path.stem() == "sounds" || path.parent_path().filename() == "sounds") {
    media.push_back({file, "", layer});
  } else {
    descriptions.push_back({file, layer, view});
  }
}

Value Folder::Label() const { return LabelIn(layers.back()); }

void Folder::ReadDescriptions(const std::set<std::string>& classes) {
  for (const auto& [file, layer, view] : descriptions) {
    // The outer Try covers the file as a whole and clears isWhole when it fails. The inner one
    // covers a single section, so a mistake there neither stops the next section nor clears the
    // flag.
    isWhole &= problems.Try([&] {
      const Value yaml = Value::ReadFile(file);
      CheckTranslations(yaml, problems);
      if (!view.empty()) {
        catalog.views.emplace(view, Entry{yaml.Text(view), yaml});
        return;
      }
      for (const Entry& section : yaml.Entries())
        problems.Try([&] { ReadSection(section, layer); });
    });
  }
  for (const auto& [name, prefab] : catalog.prefabs) {
    // In the catalog attic, a prefab Door clashes with a class Door and with a class attic.Door.
    if (classes.contains(name) || classes.contains(catalog.name + "." + name)) {
      problems.Add(prefab.key.Error(fmt::format("the prefab {} has the name of a class", name)));
    } else if (!std::isupper(static_cast<unsigned char>(name[0]))) {
      problems.Add(prefab.key.Error("a prefab's name starts with a capital"));
    }
  }
}

void Folder::ReadSection(const Entry& section, const std::string& layer) {
  std::map<std::string, Definitions*> shelves = {
      {"constants", &catalog.constants}, {"texts", &catalog.texts}, {"prefabs", &catalog.prefabs}};
  if (kind != Kind::Stage)
    shelves.insert({{"scenes", &catalog.scenes}, {"resources", &catalog.resources}});

  const std::string& name = section.Name();
  if (shelves.contains(name)) {
    for (const Entry& definition : section.value.Entries()) {
      // Claim just notes a duplicate; the definition is stored regardless and replaces the first.
      Claim(name, definition.key, layer);
      (*shelves[name])[definition.Name()] = definition;
    }
    return;
  }
  std::vector<std::string> known = KeysOf(shelves);
  if (kind == Kind::Stage) known.insert(known.end(), kStageSections.begin(), kStageSections.end());
  // Sections with a shelf have returned by now. For the kit and the app nothing else is known, so
  // what gets past this check is a stage's section.
  if (std::ranges::count(known, name) == 0) {
    section.key.Fail(fmt::format("no section '{}'{}", name, DidYouMean(name, known)));
  }
  ReadStageSection(section, layer);
}

void Folder::ReadStageSection(const Entry& section, const std::string& layer) {
  if (section.Name() == "views") {
    // Views skip Claim because one path may have several descriptions, and the multimap keeps them
    // side by side.
    for (const Entry& view : section.value.Entries()) catalog.views.emplace(view.Name(), view);
  } else {
    Claim("sections", section.key, layer);
    catalog.sections[section.Name()] = section;
  }
}

void Folder::ShelveMedia() {
  for (Medium& medium : media) {
    // A sheet that failed to compile is still shelved, but empty; isWhole tells that the catalog
    // has such gaps. Sheets are moved out of the media, so this can run just once.
    problems.Add(medium.problems);
    isWhole &= !medium.problems.Any();
    if (!medium.sheetName.empty()) {
      Claim("sheets", Value::Place(medium.file, 1).Text(medium.sheetName), medium.layer);
      catalog.sheets[medium.sheetName] = {std::move(medium.sheet), medium.sheetName, catalog.name,
                                          medium.file};
    }
    for (const CompiledSound& sound : medium.sounds) {
      Claim("sounds", Value::Place(medium.file, sound.line).Text(sound.name), medium.layer);
      catalog.sounds[sound.name] = {sound, catalog.name};
    }
  }
}

void Folder::Claim(std::string_view what, const Value& name, const std::string& layer) {
  // The layer is part of the key: the same name in two layers is an override, twice in one layer a
  // mistake. Emplace keeps the first place, which the message then points to.
  const auto [first, isNew] =
      claims.emplace(fmt::format("{} {} {}", layer, what, name.AsText()), name.Where());
  if (isNew) return;
  problems.Add(name.Error(
      fmt::format("'{}' is among the {} already, at {}", name.AsText(), what, first->second)));
}

}  // namespace pack
