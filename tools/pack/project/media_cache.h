#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "pack/art/art_compiler.h"
#include "pack/sound/sound_compiler.h"

namespace pack {

/// Compiles pictures and sounds, or remembers what the same sources gave before. Safe on any number
/// of threads. A cache that cannot be read or written only costs time.
class MediaCache {
 public:
  MediaCache(std::string folder, const std::string& kitProps)
      : folder(std::move(folder)), art(kitProps) {}

  Sheet SheetOf(const std::string& svgFile);
  std::vector<CompiledSound> SoundsOf(const std::string& yamlFile);

 private:
  std::string EntryFor(const std::string& file, std::string_view compilerVersion) const;
  std::string DigestOf(const std::string& file);

  std::string folder;
  ArtCompiler art;
  std::mutex digestsLock;
  std::map<std::string, std::string> digests;
};

}  // namespace pack
