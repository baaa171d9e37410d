/*
 * Draws lists of triangles, masks and glyphs and compares single pixels of the result with colours
 * worked out by hand. The fixture holds one DrawList that Draw and Quad add to, over a white
 * background laid first; At has the renderer capture the list as it stands and reads one point.
 * Other tests watch the log and the answer of Present to see what was skipped or drawn again.
 * Viewport, which maps window pixels to screen units, is checked on its own.
 */
#include "platform/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <functional>

#include "platform/fonts.h"
#include "platform/window.h"
#include "support/captured_log.h"

namespace platform {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
// The screen has its middle at the origin, with x to the right and y upwards, and the points in
// the tests are given in these units.
constexpr Rect kScreen = Rect::Around({}, {kScreenWidth, kScreenHeight});

/// A square picture of straight-alpha 0xAARRGGBB.
SpriteRef Picture(int side, const std::function<std::uint32_t(int x, int y)>& paint) {
  std::vector<std::uint32_t> argb;
  // Rows run from the top down, so y is 0 at the top of the picture, unlike on the screen.
  for (int i = 0; i < side * side; ++i) argb.push_back(paint(i % side, i / side));
  std::uint8_t* bytes = nullptr;
  // On a little-endian machine the bytes of 0xAARRGGBB lie in memory as blue, green, red, alpha,
  // the order that the encoder reads.
  const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(argb.data()),
                                                  side, side, side * 4, &bytes);
  // The encoder allocates the bytes and WebPFree has to release them; the sprite takes its own
  // copy before that happens.
  const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> release(bytes, WebPFree);
  return std::make_shared<Sprite>(Sprite{.encoded = {bytes, bytes + size}});
}

// Compares red, green and blue one by one and allows each to be 6 of 255 off, for rounding in
// blending. The alpha is ignored.
MATCHER_P(LooksLike, rgb, "") {
  for (const int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(arg >> shift & 0xff) - (rgb >> shift & 0xff)) > 6) return false;
  }
  return true;
}

/// The window is wider than the screen, and has a pixel for every two units.
class Drawing : public testing::Test {
 protected:
  Drawing() { Draw(kScreen, kWhite); }

  Triangles Quad(Rect area, Color color, SpriteRef sprite = {}) {
    // The vertices go into the shared list, and the result refers to them by the index of the
    // first and the count. It is therefore of use only to commands of the same list.
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      // The picture's v runs downwards while y runs upwards, hence 1 - corner.y.
      list.vertices.push_back({area.min + area.Size() * corner, {corner.x, 1 - corner.y}, color});
    }
    return {std::move(sprite), first, 6};
  }
  void Draw(Rect area, Color color, SpriteRef sprite = {}) {
    list.commands.emplace_back(Quad(area, color, std::move(sprite)));
  }

  // Draws the whole list again at every call, so a change to the list shows at the next one. Units
  // become pixels by moving the origin to the top left and halving: on a screen 750 by 1334, the
  // point (-50, 100) is column 162 and row 283.
  std::uint32_t At(Vec2 point) {
    const Pixels pixels = renderer.Capture(list);
    const int x = static_cast<int>(point.x + kScreenWidth / 2) / 2;
    const int y = static_cast<int>(kScreenHeight / 2 - point.y) / 2;
    return pixels.argb.at(y * pixels.width + x);
  }

  // The log is built first and destroyed last, so it is there for as long as the renderer is. The
  // renderer needs the window and the fonts and so comes after them.
  support::CapturedLog log;
  Fonts fonts;
  Window window{500, 667};
  Renderer renderer{window, fonts};
  DrawList list;
};

TEST_F(Drawing, MasksNestAndEachNarrowsThoseAroundIt) {
  const auto leftHalf = Picture(64, [](int x, int) { return x < 32 ? 0xff000000 : 0; });
  const auto topHalf = Picture(64, [](int, int y) { return y < 32 ? 0xff000000 : 0; });
  const Rect box = Rect::Around({}, {400, 400});
  // The mask lets through x from -200 to 0. The second keeps y from 0 to 200 of that, and the clip
  // keeps x from -100 on.
  list.commands.emplace_back(BeginMask{{Quad(box, kWhite, leftHalf)}, box});
  Draw(kScreen, kRed.WithAlpha(0.5f));
  list.commands.emplace_back(BeginMask{{Quad(box, kWhite, topHalf)}, box});
  list.commands.emplace_back(BeginClip{{{-100, -1000}, {1000, 1000}}});
  Draw(kScreen, kBlue);
  // EndMask closes a clip as well as a mask, so two masks and a clip need three.
  list.commands.insert(list.commands.end(), 3, EndMask{});
  Draw(Rect::Around({300, 0}, {20, 20}), kBlack);

  EXPECT_THAT(At({-50, 100}), LooksLike(0x0000ff));
  // Inside the first mask but left of the clip: the blue is cut off, and half red over white
  // remains.
  EXPECT_THAT(At({-150, 100}), LooksLike(0xff8080));
  EXPECT_THAT(At({-50, -100}), LooksLike(0xff8080));
  EXPECT_THAT(At({50, 100}), LooksLike(0xffffff));
  EXPECT_THAT(At({-300, 100}), LooksLike(0xffffff));
  // Outside the masks and drawn after they end, so black here shows that no cut is left behind.
  EXPECT_THAT(At({300, 0}), LooksLike(0x000000));
}

TEST_F(Drawing, MasksOverOneAnotherAreLaidInTurnHoweverManyThereAre) {
  // The picture is opaque on its left half only, so a mask over the box from -250 to -50 lets
  // colour through as far as x = -150.
  const auto leftHalf = Picture(64, [](int x, int) { return x < 32 ? 0xff000000 : 0; });
  const Rect box = Rect::Around({-150, 0}, {200, 200}), apart = Rect::Around({150, 0}, {200, 200});
  const auto mask = [&](Rect area, std::vector<Rect> shapes, Color color) {
    BeginMask begin{{}, area};
    for (const Rect shape : shapes) begin.shapes.push_back(Quad(shape, kWhite, leftHalf));
    list.commands.emplace_back(std::move(begin));
    Draw(kScreen, color);
    list.commands.emplace_back(EndMask{});
  };
  mask(box, {box}, kRed);
  // Shapes that overlap are drawn together before they cut.
  mask(box, {box, Rect::Around({-150, 50}, {200, 100})}, kBlue.WithAlpha(0.5f));
  Draw(Rect::Around({-200, 0}, {20, 20}), kBlack.WithAlpha(0.5f));
  mask(box, {box}, Color{0, 1, 0, 0.5f});
  // Over both boxes, though it shows on the left of the screen only.
  const Rect wide = Rect::Around({}, {600, 200});
  mask(wide, {wide}, kBlack.WithAlpha(0.5f));
  mask(box, {box}, kWhite.WithAlpha(0.5f));
  mask(apart, {apart}, kBlue);

  // Red, half blue over it, half green, half black and half white, in that order: 0xff0000,
  // 0x800080, 0x408040, 0x204020, 0x8f9f8f. Any other order ends in another colour. The point
  // below also got the half black square between the blue and the green, and the one after it only
  // the wide mask.
  EXPECT_THAT(At({-200, 60}), LooksLike(0x8f9f8f));
  EXPECT_THAT(At({-200, 0}), LooksLike(0x879f87));
  EXPECT_THAT(At({-100, 0}), LooksLike(0x808080));
  EXPECT_THAT(At({100, 0}), LooksLike(0x0000ff));
  EXPECT_THAT(At({200, 0}), LooksLike(0xffffff));
}

TEST_F(Drawing, APictureDrawnSmallIsAveragedNotSampled) {
  // A quarter of the picture is black, so its average is three quarters of 255, or 0xbf. Drawn 32
  // units wide it covers 16 pixels of 16 columns each, two whole stripes, while a single sample
  // would be black or white.
  const auto stripes = Picture(256, [](int x, int) { return x % 8 < 2 ? 0xff000000 : 0xffffffff; });
  Draw(Rect::Around({}, {32, 32}), kWhite, stripes);
  EXPECT_THAT(At({}), LooksLike(0xbfbfbf));
}

TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotEvenDecoded) {
  const auto damaged = std::make_shared<Sprite>(Sprite{.name = "vase", .encoded = "RIFF?"});
  const auto wall = Picture(4, [](int, int) { return 0xff00ff00; });
  renderer.Expect({wall});
  // The vase comes first and lies wholly under the wall. Decoding it would log an error, so an
  // empty log shows that it was skipped.
  Draw(Rect::Around({}, {100, 100}), kWhite, damaged);
  Draw(Rect::Around({}, {600, 600}), kWhite, wall);
  EXPECT_THAT(At({}), LooksLike(0x00ff00));
  EXPECT_THAT(At({350, 0}), LooksLike(0xffffff));
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

  // The last vertex belongs to the wall. With one corner half transparent the wall no longer hides
  // the vase, which now has to be decoded; the next line only causes the drawing.
  list.vertices.back().color.a = 0.5f;
  At({});
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("the picture vase is damaged"));
}

TEST_F(Drawing, GlyphsStandOnTheirPenAndOutlinesGrowAllRound) {
  // This character is a square that fills most of its em.
  Glyph square{.character = U'■', .size = 200, .outline = 20, .color = kRed};
  // The outlined red square goes first and the plain blue one covers its middle, which leaves red
  // as a rim around it.
  list.commands.emplace_back(square);
  square.outline = 0;
  square.color = kBlue;
  list.commands.emplace_back(square);

  // Tried on all four sides of the square's middle. Blue ends between 74 and 86 units out and red
  // between 94 and 106, so the rim is about as wide as the outline of 20.
  for (const Vec2 side : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const Vec2 middle{100, 76};
    EXPECT_THAT(At(middle + side * 74), LooksLike(0x0000ff));
    EXPECT_THAT(At(middle + side * 86), LooksLike(0xff0000));
    EXPECT_THAT(At(middle + side * 94), LooksLike(0xff0000));
    EXPECT_THAT(At(middle + side * 106), LooksLike(0xffffff));
  }
}

TEST_F(Drawing, AnUnchangedListIsNotDrawnAgain) {
  EXPECT_TRUE(renderer.Present(list));
  EXPECT_FALSE(renderer.Present(list));
  // One vertex moved by one unit is enough for the list to count as changed.
  list.vertices[0].position.x += 1;
  EXPECT_TRUE(renderer.Present(list));
}

/// Each list changes a little from the one before, so that it is drawn in part over the last
/// frame, with the layer of a mask that holds the same as before laid again; the renderer draws
/// each afresh and logs where the two differ.
TEST_F(Drawing, AFrameDrawnFromTheLastIsTheFrameDrawnAfresh) {
  const auto leftHalf = Picture(64, [](int x, int) { return x < 32 ? 0xff000000 : 0; });
  const auto stripes = Picture(16, [](int x, int) { return x % 4 < 2 ? 0x80ff0000 : 0xff00ff00; });
  const Rect box = Rect::Around({-100, 100}, {200, 200});
  const Rect still = Rect::Around({120, 150}, {120, 120});
  const auto frame = [&](int step) {
    // The list is built from nothing for each step, so the renderer has to find what stayed the
    // same by its content.
    list = {};
    Draw(kScreen, kWhite);
    Draw(Rect::Around({100, -200}, {150, 150}), kBlue);
    list.commands.emplace_back(BeginMask{{Quad(still, kWhite, leftHalf)}, still});
    // The same triangles of another picture.
    Draw(Rect::Around({120, 150}, {100, 60}), kWhite, step == 6 ? leftHalf : stripes);
    list.commands.emplace_back(EndMask{});
    // A step is 7.3 units, not a whole number of pixels, so the edges fall between pixels, where a
    // frame patched over the last one would differ first.
    const Rect moving = Rect::Around({-120.f + 7.3f * step, 90}, {80, 60});
    const bool masked = step != 2, swapped = step == 3;
    if (masked) list.commands.emplace_back(BeginMask{{Quad(box, kWhite, leftHalf)}, box});
    if (step == 4) list.commands.emplace_back(BeginClip{Rect::Around({-100, 100}, {120, 40})});
    // Both are half transparent, at least in part, so swapping the two changes the picture where
    // they overlap.
    Draw(swapped ? moving : box, kRed.WithAlpha(0.5f), swapped ? stripes : SpriteRef{});
    Draw(swapped ? box : moving, kRed.WithAlpha(0.5f), swapped ? SpriteRef{} : stripes);
    // The conditions match those above, so that each begin has its end.
    if (step == 4) list.commands.emplace_back(EndMask{});
    if (masked) list.commands.emplace_back(EndMask{});
    list.commands.emplace_back(Glyph{.character = step == 5 ? U'b' : U'a',
                                     .size = 60,
                                     .pen = {{1, 0}, {0, 1}, {100.f + step, -200}},
                                     .color = kBlack});
    return list;
  };
  renderer.CheckEachFrame(true);
  // Moving in a mask; out of the mask; swapped; clipped; a glyph changed; another picture in the
  // still mask; and back to the start.
  for (const int step : {0, 1, 2, 1, 3, 4, 5, 6, 0}) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(renderer.Present(frame(step)));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  }
}

TEST(Viewport, MapsAnyWindowOntoTheScreen) {
  const struct {
    Viewport view;
    Vec2 topLeftPixel;
  } cases[] = {{{750, 1334}, {0, 0}}, {{1375, 667}, {500, 0}}, {{1500, 3000}, {0, 166}}};
  // The second window is twice as coarse as the screen: 667 pixels for 1334 units make the screen
  // 375 pixels wide, and half of the 1000 left over is the 500. The third has two pixels to a
  // unit, so the screen is 2668 high and 166 of the spare 332 lie above it.
  for (const auto& c : cases) {
    EXPECT_LT((c.view.ToScreen(c.topLeftPixel) - Vec2{-375, 667}).Length(), 0.01f);
    EXPECT_LT(c.view.ToScreen(c.view.window / 2).Length(), 0.01f);
  }
}

}  // namespace
}  // namespace platform
