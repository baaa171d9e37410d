/*
 * Copies a sheet and pulls in what it refers to, so that the result needs no other file. Rewrite
 * walks the elements and hands each href and url() to Import, which asks the library for the
 * target, copies foreign ones into a shared defs element and returns the new local reference.
 * Copies are rewritten in turn, so the two methods recurse until nothing foreign is left. The
 * source files met on the way are gathered for the caller.
 */
#include "pack/art/linker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "pack/art/drawing_library.h"

namespace pack {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kDefaultFont = "Noto Sans CJK JP";

/// An `<svg>` insists on its own place and size; a symbol takes those of the `<use>`.
void MakeSymbol(SvgNode& svg) {
  svg.name = "symbol";
  // A width of 40 and a height of 30 give the viewBox "0 0 40 30". This has to come before the
  // loop that erases both.
  svg.attributes.try_emplace("viewBox",
                             fmt::format("0 0 {} {}", svg.Get("width"), svg.Get("height")));
  for (const char* placement : {"x", "y", "width", "height"}) svg.attributes.erase(placement);
}

/// Copied ids get a prefix for their file, so two files may both have a gradient called "sky".
class Linker {
 public:
  // The sheet takes index 0 in files, so the prefixes of foreign files count from "file1.".
  Linker(const SvgFile& sheet, DrawingLibrary& library)
      : library(library), sheet(sheet), files{&sheet}, sources{sheet.Path()} {}

  LinkedSvg Link() && {
    SvgNode root = sheet.Root();
    Rewrite(root, sheet);
    // Added after the walk, when the copies are complete. They were already rewritten against
    // their own files and must not be rewritten as part of the sheet.
    root.children.push_back(std::move(copies));
    root.attributes["xmlns"] = kSvgNamespace;
    root.attributes.try_emplace("font-family", kDefaultFont);
    return {std::move(root), std::move(sources)};
  }

 private:
  void Rewrite(SvgNode& node, const SvgFile& file) {
    for (auto& [attribute, value] : node.attributes) {
      if (attribute == "id") {
        value = LinkedId(file, value);
      } else if (attribute == "href") {
        value = Import(file, node, value);
      } else if (!attribute.starts_with("data-")) {
        value = WithUrlsImported(file, node, value);
      }
    }
    for (SvgNode& child : node.children) Rewrite(child, file);
  }

  std::string WithUrlsImported(const SvgFile& file, const SvgNode& user, std::string text) {
    constexpr std::string_view kOpening = "url(";
    // In a file with index 1, "url('#sky')" becomes "url(#file1.sky)". The search resumes behind
    // the opening, so several references in one value are handled.
    for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
      at += kOpening.size();
      const size_t length = text.find(')', at) - at;
      std::string reference = text.substr(at, length);
      std::erase_if(reference, [](char c) { return c == '\'' || c == '"'; });
      text.replace(at, length, Import(file, user, reference));
    }
    return text;
  }

  std::string Import(const SvgFile& file, const SvgNode& user, const std::string& reference) {
    const Drawing drawing = library.Follow(file, user, reference);
    const bool isWholeFile = drawing.node == &drawing.file->Root();
    // Comparing addresses works because the library returns the same SvgFile for the same path. It
    // also catches another file that refers back to the whole sheet.
    if (isWholeFile && drawing.file == &sheet) file.Fail(user, "a sheet cannot show itself");

    for (const std::string& source : drawing.sources) {
      if (std::ranges::count(sources, source) == 0) sources.push_back(source);
    }
    const std::string id = LinkedId(*drawing.file, drawing.node->Get("id"));
    // The node is marked as copied before its copy is rewritten. Drawings that refer to each other
    // would otherwise recurse without end.
    if (drawing.file != &sheet && copied.insert(drawing.node).second) {
      SvgNode copy = *drawing.node;
      Rewrite(copy, *drawing.file);
      // Rewrite changes only attributes that exist; setting the id here also covers a root that
      // has none.
      copy.attributes["id"] = id;
      if (copy.name == "svg") MakeSymbol(copy);
      copies.children.push_back(std::move(copy));
    }
    return "#" + id;
  }

  std::string LinkedId(const SvgFile& file, const std::string& id) {
    if (&file == &sheet) return id;
    if (std::ranges::count(files, &file) == 0) files.push_back(&file);
    return fmt::format("file{}.{}", std::ranges::find(files, &file) - files.begin(), id);
  }

  DrawingLibrary& library;
  const SvgFile& sheet;
  std::vector<const SvgFile*> files;
  std::vector<std::string> sources;
  std::set<const SvgNode*> copied;
  SvgNode copies{.name = "defs"};
};

}  // namespace

LinkedSvg LinkSvg(const SvgFile& sheet, DrawingLibrary& library) {
  return Linker(sheet, library).Link();
}

}  // namespace pack
