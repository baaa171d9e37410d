/*
 * Stores compiled sheets and sounds as MessagePack files named after the compiler's version and
 * the digest of the source, so a change to either leads to a new entry. A sheet's entry also lists
 * the digests of the files it was drawn from, and counts just while they still match. An entry
 * that cannot be read or understood is treated as a miss, and the source is compiled again.
 */
#include "pack/project/media_cache.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/file_system.h"
#include "pack/project/files.h"

namespace engine {
// These have to stand in the namespace of their types, where the JSON library looks for them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Vec2, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, min, max)
}  // namespace engine

namespace pack {

// A listed field that an entry lacks throws on reading, which Recall takes for a miss. The sources
// of a sheet are not listed, so a recalled sheet comes back without them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EncodedPicture, width, height, webp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SliceBorders, left, top, right, bottom)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SheetElement, id, line, data, kind, box, pivot, outline, picture,
                                   borders)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sheet, size, data, elements)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CompiledSound, name, line, seconds, ogg)

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The digests of the files that a sheet was drawn from, by their paths from the sheet's folder.
using Sources = std::map<std::string, std::string>;

template <class T>
std::optional<T> Recall(const std::string& entry) {
  try {
    // A missing file reads as empty bytes, which are no valid MessagePack, so it ends in the first
    // handler.
    return Json::from_msgpack(ReadBytes(entry)).get<T>();
  } catch (const Json::exception&) {
    return {};
  } catch (const engine::FileError&) {
    return {};
  }
}

void Remember(const std::string& entry, const Json& compiled) {
  std::string bytes;
  Json::to_msgpack(compiled, bytes);
  try {
    WriteIfChanged(entry, bytes);
  } catch (const engine::FileError&) {
    // It will be compiled again next time.
  }
}

}  // namespace

Sheet MediaCache::SheetOf(const std::string& svgFile) {
  const std::string entry = EntryFor(svgFile, LATCHKEY_ART_VERSION);
  const fs::path beside = fs::absolute(svgFile).parent_path();
  const auto isUnchanged = [&](const auto& source) {
    return DigestOf((beside / source.first).lexically_normal()) == source.second;
  };
  if (auto known = Recall<std::pair<Sources, Sheet>>(entry);
      known && std::ranges::all_of(known->first, isUnchanged)) {
    return std::move(known->second);
  }

  const Sheet sheet = art.Compile(svgFile);
  Sources sources;
  for (const std::string& source : sheet.sources) {
    const fs::path file = fs::absolute(source).lexically_normal();
    // Paths are kept relative to the sheet's folder, so an entry still holds when the whole tree
    // is moved: for a sheet in /game/app, /game/kit/a.svg becomes ../kit/a.svg.
    sources[file.lexically_relative(beside.lexically_normal())] = DigestOf(file);
  }
  Remember(entry, Json::array({sources, sheet}));
  return sheet;
}

std::vector<CompiledSound> MediaCache::SoundsOf(const std::string& yamlFile) {
  const std::string entry = EntryFor(yamlFile, LATCHKEY_SOUND_VERSION);
  if (auto known = Recall<std::vector<CompiledSound>>(entry)) return std::move(*known);
  const std::vector<CompiledSound> sounds = CompileSounds(yamlFile);
  Remember(entry, sounds);
  return sounds;
}

std::string MediaCache::EntryFor(const std::string& file, std::string_view compilerVersion) const {
  return fmt::format("{}/{}/{}", folder, compilerVersion, Digest(ReadBytes(file)));
}

std::string MediaCache::DigestOf(const std::string& file) {
  // Held while reading too, so that threads asking for the same file read it once. Digests stay
  // for the life of this cache, so a file edited meanwhile keeps its first one.
  const std::lock_guard lock(digestsLock);
  std::string& digest = digests[file];
  // Empty means not read yet. A digest is not empty even for a missing file, as it then ends in
  // -0.
  if (digest.empty()) digest = Digest(ReadBytes(file));
  return digest;
}

}  // namespace pack
