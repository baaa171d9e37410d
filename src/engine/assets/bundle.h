#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/clip.h"
#include "engine/assets/sprite.h"

namespace engine {

/// Scenes with their pictures, sounds and texts, as the packer zips them. A bundle may come from
/// anywhere, so it is only ever read into memory, within limits, and never unpacked to disk.
class Bundle {
 public:
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMostBytes = 64 << 20;

  /// The manifest lists the sprites and clips; the rest is known by the folder it is filed in.
  static constexpr std::string_view kManifest = "manifest.json";
  static constexpr std::string_view kScenes = "scenes/";
  static constexpr std::string_view kResources = "resources/";
  static constexpr std::string_view kTexts = "texts/";
  static constexpr std::string_view kSprites = "sprites/";
  static constexpr std::string_view kClips = "clips/";

  /// Reads and checks every entry. Faults on anything damaged, oversized or not a bundle. Safe on
  /// any thread.
  static std::shared_ptr<const Bundle> Open(std::string_view bytes);

  /// Null for what it does not hold.
  const std::string* Scene(std::string_view name) const { return Entry(kScenes, name); }
  const std::string* Resource(std::string_view name) const { return Entry(kResources, name); }
  const std::string* Text(std::string_view name) const { return Entry(kTexts, name); }
  SpriteRef FindSprite(std::string_view key) const;
  ClipRef FindClip(std::string_view key) const;

 private:
  const std::string* Entry(std::string_view folder, std::string_view name) const;
  std::string TakeEntry(std::string_view folder, std::string_view name);
  void ReadManifest();

  std::map<std::string, std::string> entries;
  std::map<std::string, SpriteRef, std::less<>> sprites;
  std::map<std::string, ClipRef, std::less<>> clips;
};

}  // namespace engine
