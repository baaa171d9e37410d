#pragma once

#include <memory>
#include <string>

#include "pack/art/sheet.h"

namespace pack {

class DrawingLibrary;

/// Turns SVG files into sprites and regions. One compiler serves any number of threads. Shared
/// drawings are read once, so make a new one for each run. Mistakes are thrown as `SourceError`.
class ArtCompiler {
 public:
  /// `kitProps` is the folder of props that every sheet may use. The illustration set is looked
  /// for in a `node_modules` at or above it.
  explicit ArtCompiler(const std::string& kitProps);
  ~ArtCompiler();

  Sheet Compile(const std::string& svgFile) const;

  /// A PNG of the whole sheet, or a gallery of it if it holds only props or stacked frames.
  std::string Preview(const std::string& svgFile, bool outlineRegions = false) const;

 private:
  std::unique_ptr<DrawingLibrary> library;
};

}  // namespace pack
