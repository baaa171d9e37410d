/*
 * Opens a sheet through the shared library, links it into a standalone SVG, and then cuts that
 * into a Sheet or paints it as a PNG.
 */
#include "pack/art/art_compiler.h"

#include "pack/art/drawing_library.h"
#include "pack/art/linker.h"
#include "pack/art/preview.h"
#include "pack/art/sheet_cutter.h"

namespace pack {

ArtCompiler::ArtCompiler(const std::string& kitProps)
    : library(std::make_unique<DrawingLibrary>(kitProps)) {}

// Defined here because unique_ptr needs the complete DrawingLibrary to delete it.
ArtCompiler::~ArtCompiler() = default;

Sheet ArtCompiler::Compile(const std::string& svgFile) const {
  const SvgFile& file = library->Open(svgFile);
  return CutSheet(file, LinkSvg(file, *library));
}

std::string ArtCompiler::Preview(const std::string& svgFile, bool outlineRegions) const {
  const SvgFile& file = library->Open(svgFile);
  return PreviewSheet(file, LinkSvg(file, *library), outlineRegions).ToPng();
}

}  // namespace pack
