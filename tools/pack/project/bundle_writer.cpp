/*
 * Gathers documents, sprites and sounds by name, then turns them into the bytes of one zip with a
 * manifest. The Add methods keep pointers into the catalogs, not copies, so a catalog must outlive
 * the last call to Bytes, which reads pictures, boxes and lengths through them. Adding under a
 * name that is taken replaces what was there.
 */
#include "pack/project/bundle_writer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"

namespace pack {
namespace {

using engine::Bundle;
using Json = nlohmann::json;

std::string EntryName(std::string_view folder, const std::string& name) {
  return std::string(folder) + name;
}

}  // namespace

void BundleWriter::AddScene(std::string_view folder, const std::string& name,
                            const CompiledScene& scene) {
  documents[EntryName(folder, name)] = scene.document;
  for (const auto& [key, artwork] : scene.assets.sprites) {
    if (artwork.sheet->folder != kKitName) assets.sprites[key] = artwork;
  }
  for (const auto& [key, sound] : scene.assets.sounds) {
    if (sound->folder != kKitName) assets.sounds[key] = sound;
  }
}

void BundleWriter::AddText(const std::string& name, std::string text) {
  documents[EntryName(Bundle::kTexts, name)] = std::move(text);
}

void BundleWriter::AddMedia(const Catalog& catalog) {
  for (const auto& [name, sheet] : catalog.sheets) {
    for (const SheetElement& element : sheet.elements) {
      // Regions have no entry of their own in a bundle, so they are passed over here.
      if (const Artwork artwork{&sheet, &element}; artwork.IsSprite())
        assets.sprites[artwork.Key()] = artwork;
    }
  }
  for (const auto& [name, sound] : catalog.sounds) assets.sounds[sound.Key()] = &sound;
}

std::string BundleWriter::Bytes() const {
  // A copy, so that Bytes leaves the writer as it was and more can be added afterwards.
  engine::ZipEntries entries = documents;
  Json manifest = {
      {"format", Bundle::kFormat}, {"sprites", Json::object()}, {"clips", Json::object()}};
  for (const auto& [key, artwork] : assets.sprites) {
    const auto& [min, max] = artwork.element->box;
    const auto& [left, top, right, bottom] = artwork.element->borders;
    // The manifest and the zip entry share one key, which ties a box to its picture: the id door
    // on the sheet ui of app is app/ui/door in both.
    manifest["sprites"][key] = {{"place", {min.x, min.y, max.x, max.y}},
                                {"border", {left, top, right, bottom}}};
    entries[EntryName(Bundle::kSprites, key)] = artwork.element->picture.webp;
  }
  for (const auto& [key, sound] : assets.sounds) {
    manifest["clips"][key] = sound->seconds;
    entries[EntryName(Bundle::kClips, key)] = sound->ogg;
  }
  entries[std::string(Bundle::kManifest)] = manifest.dump();
  return engine::Zip(entries);
}

}  // namespace pack
