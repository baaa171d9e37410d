/*
 * Turns the bytes of a zip archive into a bundle held in memory. Open checks the size, unzips
 * within limits and then reads the manifest, which moves the data of each listed sprite and clip
 * out of the entries into maps of their own. Scenes, resources and texts stay among the entries
 * and are found by folder and name. Callers get the bundle as const, so lookups only read it.
 */
#include "engine/assets/bundle.h"

#include <fmt/core.h>

#include "engine/assets/untrusted_json.h"
#include "engine/assets/zip.h"
#include "engine/base/fault.h"

namespace engine {
namespace {

/// Sprites and clips are filed as "folder/sheet/name".
std::string LastPart(const std::string& key) { return key.substr(key.rfind('/') + 1); }

template <class Map>
typename Map::mapped_type FindIn(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

std::shared_ptr<const Bundle> Bundle::Open(std::string_view bytes) {
  if (bytes.size() > kMostBytes) throw Fault("the bundle is too large");
  auto bundle = std::make_shared<Bundle>();
  // At most 16 MiB for one entry and 128 MiB for all, twice the 64 MiB allowed for the archive
  // itself.
  bundle->entries =
      Unzip(bytes, {.entries = 20'000, .entryBytes = 16 << 20, .totalBytes = 2 * kMostBytes});
  // Missing or mistyped fields surface as JSON exceptions; they become a Fault here, like the
  // other failures of reading the manifest.
  try {
    bundle->ReadManifest();
  } catch (const Json::exception& error) {
    throw Fault(fmt::format("the bundle's manifest is malformed: {}", error.what()));
  }
  return bundle;
}

void Bundle::ReadManifest() {
  const Json manifest = ParseUntrusted(TakeEntry("", kManifest));
  if (manifest.at("format") != kFormat) throw Fault("the bundle is for another version of the app");

  for (const auto& [key, facts] : manifest.at("sprites").items()) {
    const auto [left, bottom, right, top] = ReadFloats<4>(facts.at("place"));
    const auto border = ReadFloats<4>(facts.at("border"));
    // The key "ui/panel/door" gives the name "door" and takes the entry "sprites/ui/panel/door".
    sprites[key] = std::make_shared<Sprite>(Sprite{
        .name = LastPart(key),
        .place = {{left, bottom}, {right, top}},
        .border = {border[0], border[1], border[2], border[3]},
        .encoded = TakeEntry(kSprites, key),
    });
  }
  for (const auto& [key, seconds] : manifest.at("clips").items()) {
    clips[key] = std::make_shared<Clip>(Clip{
        .name = LastPart(key), .seconds = ReadFloat(seconds), .encoded = TakeEntry(kClips, key)});
  }
}

// The pointer leads into the bundle's own map, so it must not outlive the bundle.
const std::string* Bundle::Entry(std::string_view folder, std::string_view name) const {
  const auto found = entries.find(fmt::format("{}{}", folder, name));
  return found == entries.end() ? nullptr : &found->second;
}

// Takes the entry out of the map, so large data is moved and not held twice. Taking the same entry
// again faults.
std::string Bundle::TakeEntry(std::string_view folder, std::string_view name) {
  auto entry = entries.extract(fmt::format("{}{}", folder, name));
  if (!entry) throw Fault(fmt::format("the bundle lacks {}{}", folder, name));
  return std::move(entry.mapped());
}

SpriteRef Bundle::FindSprite(std::string_view key) const { return FindIn(sprites, key); }

ClipRef Bundle::FindClip(std::string_view key) const { return FindIn(clips, key); }

}  // namespace engine
