#pragma once

#include <string>
#include <string_view>

#include "engine/assets/zip.h"
#include "pack/scene/scene_compiler.h"

namespace pack {

/// Gathers what goes into one bundle.
class BundleWriter {
 public:
  /// `folder` is one of `engine::Bundle`'s. The kit's pictures and sounds do not come along: they
  /// are in the app's bundle once, for everyone.
  void AddScene(std::string_view folder, const std::string& name, const CompiledScene& scene);
  void AddText(const std::string& name, std::string text);
  void AddMedia(const Catalog& catalog);

  std::string Bytes() const;

 private:
  engine::ZipEntries documents;
  UsedAssets assets;
};

}  // namespace pack
