/*
 * Compiles small SVG sheets written to a scratch folder and checks the elements, pictures, source
 * list and complaints that come out. The fixture first writes an icon set and a file of props, so
 * that a sheet can refer to both; each test then wraps its markup in a 200 x 100 sheet and
 * compiles it. Boxes and pivots are compared in scene units, while painted results are checked by
 * decoding the WebP picture and reading single pixels.
 */
#include "pack/art/art_compiler.h"

#include <gmock/gmock.h>
#include <webp/decode.h>

#include <cstdint>
#include <vector>

#include "pack/content_folder.h"

namespace pack {
namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Kind = SheetElement::Kind;

/// 0xRRGGBBAA.
uint32_t PixelOf(const SheetElement& sprite, int x, int y) {
  const auto& [width, height, webp] = sprite.picture;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  EXPECT_TRUE(WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(webp.data()), webp.size(),
                                 rgba.data(), rgba.size(), width * 4));
  // Channels arrive as red, green, blue, alpha, and each shift pushes the earlier ones up, so red
  // ends in the top byte and opaque blue reads 0x0000ffff.
  uint32_t pixel = 0;
  for (int channel = 0; channel < 4; ++channel) {
    pixel = pixel << 8 | rgba.at((y * width + x) * 4 + channel);
  }
  return pixel;
}

class Art : public ContentFolderTest {
 protected:
  Art() {
    // The alias is the same half-filled 32 x 32 icon mirrored, so the painted half tells the two
    // apart.
    Write("node_modules/@iconify-json/fluent-emoji-flat/icons.json", R"({
      "width": 32, "height": 32,
      "icons": {"left-flag": {"body": "<path d='M0 0H16V32H0Z'/>"}},
      "aliases": {"right-flag": {"parent": "left-flag", "hFlip": true}}})");
    Write("kit/props/paint.svg", R"svg(<svg>
      <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
      <rect id="tile" width="10" height="10" fill="url(#paint)"/>
      <rect id="chest" width="10" height="10" fill="#00f"/>
      <use id="broken" href="#gone"/></svg>)svg");
  }

  /// The body starts on line 2 of a sheet of 200 x 100.
  std::string WriteView(const std::string& body, const std::string& name = "1.svg") const {
    return Write("stage/views/" + name, "<svg viewBox='0 0 200 100'>\n" + body + "</svg>");
  }
  Sheet Compile(const std::string& body) const {
    return ArtCompiler(folder.path + "/kit/props").Compile(WriteView(body));
  }
};

// A sheet point (x, y) becomes (x - 100, 50 - y). The first path spans x 10 to 40 and y 10 to 30,
// hence -90 to -60 and 20 to 40. The path at 190 is cut at the sheet's edge, leaving 10 pixels,
// unless data-overflow keeps all 30. Density 2 doubles the pixels but not the box. The left flag
// fills half of its 64-unit square, so its box is 32 wide, and the mirrored one starts 32 further
// right. Shapes with no fill become regions without a picture.
TEST_F(Art, PlacesEachElementWithTheOriginInTheMiddleAndYUp) {
  const struct {
    const char* svg;
    Kind kind;
    Rect box;
    int pixelsWide;
  } cases[] = {
      {"<path id='a' d='M10 10h30v20h-30z'/>", Kind::Sprite, {{-90, 20}, {-60, 40}}, 30},
      {"<path id='a' d='M10 10h30v20h-30z' data-density='2'/>",
       Kind::Sprite,
       {{-90, 20}, {-60, 40}},
       60},
      {"<path id='a' d='M190 0h30v20h-30z'/>", Kind::Sprite, {{90, 30}, {100, 50}}, 10},
      {"<path id='a' d='M190 0h30v20h-30z' data-overflow=''/>",
       Kind::Sprite,
       {{90, 30}, {120, 50}},
       30},
      {"<path id='a' d='M10 10h1v1z' data-frame='sheet'/>",
       Kind::Sprite,
       {{-100, -50}, {100, 50}},
       200},
      {"<g id='a' data-frame='100 50 40 20'/>", Kind::Sprite, {{0, -20}, {40, 0}}, 40},
      {"<svg id='a' x='100' width='8' height='6'/>", Kind::Sprite, {{0, 44}, {8, 50}}, 8},
      {"<use id='a' href='#icon-left-flag' width='64' height='64'/>",
       Kind::Sprite,
       {{-100, -14}, {-68, 50}},
       32},
      {"<use id='a' href='#icon-right-flag' width='64' height='64'/>",
       Kind::Sprite,
       {{-68, -14}, {-36, 50}},
       32},
      {"<rect id='a' x='100' width='20' height='10' fill='none'/>",
       Kind::Box,
       {{0, 40}, {20, 50}},
       0},
      {"<circle id='a' cx='110' cy='60' r='5' fill='none'/>",
       Kind::Circle,
       {{5, -15}, {15, -5}},
       0},
      {"<polygon id='a' points='100,50 120,50 100,80' fill='none'/>",
       Kind::Polygon,
       {{0, -30}, {20, 0}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    const SheetElement element = Compile(c.svg).elements.at(0);
    EXPECT_EQ(element.kind, c.kind);
    EXPECT_EQ(element.box, c.box);
    EXPECT_EQ(element.pivot, c.box.Centre());
    EXPECT_EQ(element.picture.width, c.pixelsWide);
  }
}

TEST_F(Art, KeepsOrderLinesAndDataForTheSceneCompiler) {
  const Sheet sheet = Compile(R"(<defs><g id="unused"/></defs>
    <rect id="wall" width="200" height="100" data-slice="1 2 3 4"/>
    <rect id="lid" width="20" height="10" data-pivot="0 10" data-until="open"/>)");

  EXPECT_EQ(sheet.size, (Vec2{200, 100}));
  ASSERT_EQ(sheet.elements.size(), 2u);
  // The four slice numbers run left, top, right, bottom, so the second is the top border and the
  // third the right one.
  EXPECT_EQ(sheet.elements[0].borders.top, 2);
  EXPECT_EQ(sheet.elements[0].borders.right, 3);
  const SheetElement& lid = sheet.elements[1];
  EXPECT_EQ(lid.line, 4);
  EXPECT_EQ(lid.data.at("until"), "open");
  // The pivot is given as a sheet point and converted like a box: (0 - 100, 50 - 10).
  EXPECT_EQ(lid.pivot, (Vec2{-100, 40}));
}

TEST_F(Art, PaintsASpriteAloneAndLeavesNoDarkFringeAroundIt) {
  const SheetElement glass = Compile(R"(<rect id="wall" width="200" height="100"/>
    <rect id="glass" x="4" width="4" height="4" fill="#f00" opacity=".4" data-frame="0 0 9 4"/>)")
                                 .elements.at(1);
  // The black wall beneath does not show through: the pixel keeps pure red, with an alpha of .4 x
  // 255 = 102, or 0x66.
  EXPECT_EQ(PixelOf(glass, 4, 0), 0xff000066);
  // Just outside the glass, alpha is 0 but the colour is still red. Were it black, smoothing
  // between neighbouring pixels would darken the edge.
  EXPECT_EQ(PixelOf(glass, 3, 0), 0xff000000);
}

TEST_F(Art, DrawsFromPropsAndOtherSheetsWithoutMixingUpTheirIds) {
  Write("stage/props.svg", "<svg><rect id='chest' width='10' height='10' fill='#0f0'/></svg>");
  WriteView("<g id='altar'><use href='#prop-tile' x='20'/></g>", "2.svg");
  const Sheet sheet = Compile(R"svg(
    <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
    <rect id="own" width="10" height="10" fill="url(#paint)"/>
    <use id="kit" href="#prop-tile"/>
    <use id="stage" href="#prop-chest"/>
    <use id="closeUp" href="2.svg#altar" transform="scale(2)"/>
    <use id="thumbnail" href="2.svg" width="100" height="50"/>)svg");

  std::vector<uint32_t> colours;
  for (const SheetElement& sprite : sheet.elements) colours.push_back(PixelOf(sprite, 2, 2));
  // The sheet's own gradient is red while the tile keeps the blue one of its own file, though both
  // are called "paint". The stage's green chest wins over the kit's blue one. The last two are
  // blue through the second sheet, which itself draws the tile.
  EXPECT_THAT(colours, ElementsAre(0xff0000ff, 0x0000ffff, 0x00ff00ff, 0x0000ffff, 0x0000ffff));
  // The altar's tile spans x 20 to 30, which the scale of 2 makes 40 to 60 on the sheet. The
  // thumbnail below halves it instead, to 10 to 15.
  EXPECT_EQ(sheet.elements[3].box, (Rect{{-60, 30}, {-40, 50}}));
  EXPECT_EQ(sheet.elements[4].box, (Rect{{-90, 45}, {-85, 50}}));
  // A file is listed once, in this order, however many elements draw from it.
  EXPECT_THAT(sheet.sources, ElementsAre(EndsWith("1.svg"), EndsWith("props.svg"),
                                         EndsWith("paint.svg"), EndsWith("2.svg")));
}

TEST_F(Art, BlamesTheLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='a'>\n<use href='#icon-flag'/></g>",
       "1.svg:3: unknown icon 'flag'; did you mean 'left-flag' or 'right-flag'?"},
      {"<use id='a' href='#prop-chets'/>", "1.svg:2: unknown prop 'chets'; did you mean 'chest'?"},
      {"<path id='a' fill='url(#sky)'/>", "1.svg:2: nothing in this file has the id 'sky'"},
      {"<use id='a' href='9.svg#b'/>", "1.svg:2: there is no sheet '9.svg'"},
      {"<circle r='5'/>", "1.svg:2: this <circle> would be left out"},
      {"<g id='a'/>\n<g id='a'/>", "1.svg:3: id 'a' is already used on line 2"},
      {"<circle id='a' cx='900' r='5'/>", "1.svg:2: 'a' paints nothing on the sheet"},
      {"<circle id='a' r='5' data-pivot='3'/>", "1.svg:2: data-pivot takes 2 numbers"},
      {"<rect id='a' width='9' height='9' data-slice='5'/>",
       "1.svg:2: data-slice leaves no middle"},
      {"<circle id='a' r='5' fill='none' transform='scale(2)'/>",
       "1.svg:2: a region takes no transform"},
      {"<g id='a' data-frame='0 0 9000 9'/>", "1.svg:2: a picture of 9000 x 9 pixels"},
      {"<g id='a'>\n</a>\n\n", "1.svg:3: "},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(ComplaintOf([&] { Compile(c.first); }),
                StartsWith(std::string("stage/views/") + c.second));
  }
  // A mistake inside a prop is blamed on the file that holds the prop, not on the sheet that uses
  // it. The other tests draw from the same file without complaint, as they never use this prop.
  EXPECT_THAT(ComplaintOf([&] { Compile("<use id='a' href='#prop-broken'/>"); }),
              StartsWith("kit/props/paint.svg:5: "));
}

}  // namespace
}  // namespace pack
