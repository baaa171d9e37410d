#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "pack/art/svg_file.h"

namespace pack {

/// An element of some file that a sheet refers to.
struct Drawing {
  const SvgFile* file = nullptr;
  const SvgNode* node = nullptr;
  /// The files whose text decided it: a stage's props count even when the kit's drawing is taken.
  std::vector<std::string> sources;
};

/// Finds what a reference points at: in its own file, the stage's and the kit's props, the
/// illustration set or another sheet. Each file is read once, whichever thread asks first.
class DrawingLibrary {
 public:
  explicit DrawingLibrary(std::filesystem::path kitProps);

  const SvgFile& Open(const std::filesystem::path& path);

  /// Follows a reference written on `user`, an element of `file`, or blames that element.
  Drawing Follow(const SvgFile& file, const SvgNode& user, const std::string& reference);

 private:
  struct Illustration {
    std::string svg;
    std::unique_ptr<SvgFile> parsed;
  };

  Drawing FindInSheet(const SvgFile& file, const SvgNode& user, const std::string& reference);
  Drawing FindProp(const SvgFile& file, const SvgNode& user, const std::string& name);
  Drawing FindIllustration(const SvgFile& file, const SvgNode& user, const std::string& name);
  std::vector<std::filesystem::path> PropFilesFor(const SvgFile& file) const;
  void ReadIllustrations(const std::filesystem::path& json);

  const std::filesystem::path kitProps;
  std::mutex filesMutex;
  std::map<std::filesystem::path, std::unique_ptr<SvgFile>> files;
  std::mutex illustrationsMutex;
  std::map<std::string, Illustration> illustrations;
};

}  // namespace pack
