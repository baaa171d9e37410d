/*
 * Measures characters in ems and rasterises them in pixels through SDL_ttf. Advance, Extent and
 * Rasterise all go through State::FaceOf, which opens a face when it is first asked for and keeps
 * it. A face has one TTF_Font whose size and outline change with use, so Advance and Rasterise set
 * both through Face::SetTo first. TrimmedInk then cuts a rendered surface down to its ink and
 * restates where that lies from the pen.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "platform/sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Font;

constexpr std::string_view kRegularFile = "NotoSansCJK-Regular.ttc";
constexpr std::string_view kBoldFile = "NotoSansCJK-Bold.ttc";
/// The typeface is designed on this grid, so measuring at this size loses nothing.
constexpr int kDesignEm = 1000;

// The order matters, as the first folder with the font wins: those listed in the environment, the
// shared ones, then those of the user. Empty parts are dropped, so "/a::/b" gives /a/fonts and
// /b/fonts before /usr/share/fonts.
std::vector<fs::path> FontFolders() {
  std::vector<fs::path> folders;
  const char* listed = std::getenv("XDG_DATA_DIRS");
  std::istringstream shared(std::string(listed ? listed : "") + ":/usr/share:/usr/local/share");
  for (std::string folder; std::getline(shared, folder, ':');) {
    if (!folder.empty()) folders.push_back(fs::path(folder) / "fonts");
  }
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(fs::path(home) / ".local/share/fonts");
    folders.push_back(fs::path(home) / ".fonts");
  }
  return folders;
}

fs::path FindRegularFile() {
  for (const fs::path& folder : FontFolders()) {
    // A folder that is missing or cannot be read sets this instead of throwing, and the search
    // goes on with the next.
    std::error_code error;
    for (fs::recursive_directory_iterator
             entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
      if (entry->path().filename() == kRegularFile) return entry->path();
    }
  }
  throw std::runtime_error("the font Noto Sans CJK is not installed (package fonts-noto-cjk)");
}

/// `pen` is where the pen stood on the surface.
GlyphPicture TrimmedInk(const SDL_Surface& surface, SDL_Point pen) {
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
  };

  // The right and bottom edges are exclusive. Left starts past the last column and right at zero,
  // so a surface without ink still has right <= left after the loops.
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (right <= left) return {};

  GlyphPicture picture{{right - left, bottom - top}, left - pen.x, pen.y - top};
  for (int y = top; y < bottom; ++y) {
    // Copying alpha to all four bytes gives white premultiplied by it: 0x80 becomes 0x80808080.
    for (int x = left; x < right; ++x) picture.pixels.argb.push_back(alphaAt(x, y) * 0x01010101);
  }
  return picture;
}

struct TtfLibrary {
  TtfLibrary() {
    if (TTF_Init() != 0) ThrowSdlError("start the font library");
  }
  ~TtfLibrary() { TTF_Quit(); }
};

struct Face {
  TTF_Font* SetTo(int newEm, int outline = 0) {
    if (std::exchange(em, newEm) != newEm) TTF_SetFontSize(font.get(), em);
    // The outline stays set from the last call, so a measurement after an outlined glyph has to
    // put it back to zero.
    if (TTF_GetFontOutline(font.get()) != outline) TTF_SetFontOutline(font.get(), outline);
    return font.get();
  }

  Handle<TTF_Font, TTF_CloseFont> font;
  int em = kDesignEm;
  engine::LineExtent extent;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace

struct Fonts::State {
  Face& FaceOf(Font font) {
    // The collections hold their faces in the order of FontFace.
    const int index = static_cast<int>(font.face);
    Face& face = faces.at(index)[font.bold];
    if (face.font) return face;

    const fs::path bold = regularFile.parent_path() / kBoldFile;
    const fs::path& file = font.bold && fs::exists(bold) ? bold : regularFile;
    face.font.reset(
        Checked(TTF_OpenFontIndex(file.c_str(), kDesignEm, index), "open " + file.string()));
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
    face.extent = {static_cast<float>(TTF_FontAscent(face.font.get())) / kDesignEm,
                   static_cast<float>(-TTF_FontDescent(face.font.get())) / kDesignEm};
    return face;
  }

  // Declared before the faces so that it is destroyed after them: the fonts have to be closed
  // before TTF_Quit.
  TtfLibrary library;
  fs::path regularFile = FindRegularFile();
  std::array<std::array<Face, 2>, 4> faces;
};

Fonts::Fonts() : state(std::make_unique<State>()) {}
Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t character) {
  Face& face = state->FaceOf(font);
  const auto [known, isNew] = face.advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.SetTo(kDesignEm), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    known->second = static_cast<float>(advance) / kDesignEm;
  }
  return known->second;
}

engine::LineExtent Fonts::Extent(Font font) { return state->FaceOf(font).extent; }

GlyphPicture Fonts::Rasterise(Font font, char32_t character, int em, int outline) {
  Face& face = state->FaceOf(font);
  int inkLeft = 0, inkTop = 0;
  // Ink and ascent are read without the outline, which the pen then adds itself: ink starting 3
  // pixels left of the pen with an outline of 2 puts the pen at x = 5.
  TTF_GlyphMetrics32(face.SetTo(em), character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
  // The surface grows around the pen for ink that overhangs the line, and for the outline.
  const SDL_Point pen{std::max(0, -inkLeft) + outline,
                      std::max(TTF_FontAscent(face.font.get()), inkTop) + outline};
  const Surface surface(
      TTF_RenderGlyph32_Blended(face.SetTo(em, outline), character, {255, 255, 255, 255}));
  return surface ? TrimmedInk(*surface, pen) : GlyphPicture{};
}

}  // namespace platform
