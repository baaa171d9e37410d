/*
 * Builds small scenes, draws them and checks the resulting draw list, often together with the hits
 * at a point. Drawn turns the commands into one line of words, so that order and mask nesting can
 * be compared as text, while DrawnArea reduces the vertices to their bounds. Drawing and hit
 * testing share the stacking but differ in what they leave out: a clear picture is not drawn, yet
 * it can be hit.
 */
#include "engine/ui/bounds.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/mask.h"
#include "engine/ui/sorted_visual.h"
#include "engine/ui/text.h"
#include "screen_test.h"

namespace engine {
namespace {

class Drawing : public ScreenTest {
 protected:
  /// The list in words: sprites by name, "clip( ... )" and "shape+shape( ... )".
  std::string Drawn() {
    const auto nameOf = [](const Triangles& run) {
      return run.sprite ? run.sprite->name : "plain";
    };
    std::string words;
    for (const DrawCommand& command : screen.Draw().commands) {
      if (!words.empty()) words += ' ';
      if (const auto* run = std::get_if<Triangles>(&command)) {
        words += nameOf(*run);
      } else if (const auto* mask = std::get_if<BeginMask>(&command)) {
        // Each name brings a plus and the last plus becomes the bracket, so low and high give
        // "low+high(".
        for (const Triangles& shape : mask->shapes) words += nameOf(shape) + '+';
        words.back() = '(';
      } else {
        // Glyphs have no word of their own and would print as a bracket too, so scenes read this
        // way hold no text.
        words += std::holds_alternative<BeginClip>(command) ? "clip(" : ")";
      }
    }
    return words;
  }

  Rect DrawnArea() {
    std::vector<Vec2> points;
    for (const Vertex& vertex : screen.Draw().vertices) points.push_back(vertex.position);
    return BoundsOf(points);
  }

  static Ref<SpriteRenderer> AddSorted(const Ref<SceneObject>& parent, const std::string& name,
                                       int order) {
    const auto renderer = parent->AddChild(name)->Add<SpriteRenderer>();
    renderer->sprite = NamedSprite(name);
    renderer->order = order;
    return renderer;
  }

  // The mask serves sprites with orders from back to front, both ends included.
  static void AddWindow(const Ref<SceneObject>& parent, const std::string& name, int back,
                        int front) {
    const auto window = parent->AddChild(name)->Add<SpriteMask>();
    window->sprite = NamedSprite(name);
    window->backOrder = back;
    window->frontOrder = front;
  }
};

// Layer goes before order, so hint at 0 lies above hud at 10001, and the overlay lies above both.
// The merged canvas has an order but no sorting of its own, so it keeps its place in the tree. The
// steam sprite is drawn but takes no hits.
TEST_F(Drawing, GoesByOverlayLayerOrderAndTreeAndHitsRunTheOtherWay) {
  AddCanvas(*AddPicture(root, "fade"))->overlay = true;
  AddCanvas(*AddPicture(root, "hint"))->SortAt(SortingLayer::HintDialog, 0);
  AddCanvas(*AddPicture(root, "hud"))->SortAt(SortingLayer::Default, 10001);
  const auto view = AddPicture(root, "view");
  AddCanvas(*view)->SortAt(SortingLayer::Default, 10);
  AddCanvas(*AddPicture(view, "cover"))->SortAt(SortingLayer::Default, 12);
  AddSorted(view, "steam", 11);
  AddCanvas(*AddPicture(view, "merged"))->order = 500;
  AddPicture(view, "cup");
  AddPicture(root, "floor");

  EXPECT_EQ(Drawn(), "floor view merged cup steam cover hud hint fade");
  EXPECT_EQ(HitsAt({}), "fade hint hud cover cup merged view floor");
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeen) {
  AddPicture(root, "hidden")->Hide();
  AddPicture(root, "clear")->Get<Image>()->color = kClearWhite;
  AddPicture(root, "away", {2000, 0});
  AddPicture(world->AddRoot("NoCanvas"), "loose");
  const auto faded = AddPicture(root, "faded");
  faded->Add<CanvasGroup>()->alpha = 0;
  // A canvas that sorts by itself still obeys its parents: the group's alpha hides inFaded, and
  // the disabled canvas below hides inOff.
  AddCanvas(*AddPicture(faded, "inFaded"))->ownSorting = true;
  const auto off = AddPicture(root, "off");
  AddCanvas(*off)->SetEnabled(false);
  AddCanvas(*AddPicture(off, "inOff"))->ownSorting = true;
  const auto strip = root->AddChild("strip");
  strip->Add<Mask>();
  AddPicture(strip, "scrolledOut", {200, 0});

  EXPECT_EQ(Drawn(), "");
  // Zero alpha stops the drawing but not the hits; a disabled canvas stops both.
  EXPECT_EQ(HitsAt({}), "inFaded faded clear");
}

TEST_F(Drawing, NothingSpillsFromAMaskUnlessItIsUnmaskable) {
  const auto tile = AddPicture(root, "tile");
  tile->Add<Mask>();
  AddPicture(tile, "backing")->Get<Image>()->maskable = false;
  const auto view = tile->AddChild("view");
  view->Add<Mask>();
  AddPicture(view, "wall", {}, {400, 400});
  AddCanvas(*AddPicture(view, "cloud"))->SortAt(SortingLayer::Default, 3);
  AddSorted(tile, "steam", 4);
  AddPicture(root, "caption", {0, -200});

  // Sorted content leaves the tree order, so tile's mask is opened again for cloud and steam after
  // caption. The view has no picture and gives a plain clip.
  EXPECT_EQ(Drawn(), "tile backing tile( clip( wall ) ) caption tile( clip( cloud ) steam )");
  // The wall reaches to 200, but tile cuts it off at 50 for hits as well.
  EXPECT_EQ(HitsAt({150, 0}), "");

  tile->Get<Mask>()->showGraphic = false;
  view->Get<Mask>()->SetEnabled(false);
  // With view's clip gone, cloud and steam share one opening of tile's mask, which still works
  // though its own picture is not drawn.
  EXPECT_EQ(Drawn(), "backing tile( wall ) caption tile( cloud steam )");
}

TEST_F(Drawing, ATurnedRectangleIsNoPlainClip) {
  const auto window = root->AddChild("window");
  window->Add<Mask>();
  window->rotation = 30;
  AddPicture(window, "sky");
  // The turned rectangle becomes a mask whose shape has no sprite, hence the word plain.
  EXPECT_EQ(Drawn(), "plain( sky )");
}

TEST_F(Drawing, SpriteMasksServeTheirRangeAndTheirOwnTile) {
  AddWindow(root, "low", 21, 30);
  AddWindow(root, "high", 30, 40);
  for (const int order : {20, 21, 30, 41}) {
    AddSorted(root, "at" + std::to_string(order), order)->insideMasksOnly = true;
  }
  for (const std::string name : {"left", "right"}) {
    const auto tile = root->AddChild(name);
    tile->Add<Mask>();
    AddSorted(tile, name, 50)->insideMasksOnly = true;
  }
  AddWindow(root->Child("left"), "pot", 50, 60);

  // Orders 20 and 41 lie outside both ranges and vanish, while 30 lies in both and gets both
  // shapes. The pot serves left's tile alone, and right, with no window in its tile, is drawn
  // under the tile's clip only.
  EXPECT_EQ(Drawn(), "low( at21 ) low+high( at30 ) clip( pot( left ) ) clip( right )");
}

TEST_F(Drawing, ASwappedSpriteKeepsItsPlaceInTheSheet) {
  const auto image = AddPicture(root, "door", {100, 50})->Get<Image>();
  image->inPlace = true;
  // The sheet's point (100, 50) is laid on the image's own position, also (100, 50), so the sprite
  // lands exactly on its place. Hits follow the drawn area and miss the image's centre, since the
  // sprite starts at x = 140.
  image->sheetOrigin = {100, 50};
  image->sprite = NamedSprite("open", {{140, -20}, {300, 90}});

  EXPECT_EQ(DrawnArea(), image->sprite->place);
  EXPECT_EQ(HitsAt({290, 0}), "door");
  EXPECT_EQ(HitsAt({100, 50}), "");
}

TEST_F(Drawing, AnImageKeepsItsAspectOrItsBorder) {
  const auto image = AddPicture(root, "panel", {}, {400, 200})->Get<Image>();
  image->keepAspect = true;
  EXPECT_EQ(DrawnArea(), Rect::Around({}, {200, 200}));

  image->keepAspect = false;
  image->sprite =
      std::make_shared<Sprite>(Sprite{"frame", {{}, {100, 100}}, {.left = 25, .top = 50}});
  // The border keeps its size: its corner lies 25 in and 50 down from the top left, which in the
  // 100 by 100 sprite is (0.25, 0.5). Screen y runs up, texture y down.
  EXPECT_THAT(screen.Draw().vertices,
              testing::IsSupersetOf<Vertex>({{{-200, 100}, {0, 0}, kWhite},
                                             {{-175, 50}, {0.25f, 0.5f}, kWhite},
                                             {{200, -100}, {1, 1}, kWhite}}));
}

TEST_F(Drawing, RoundedCornersFadeOutOverOnePixel) {
  // The radius is held to half the side, 50, which makes a circle.
  AddPicture(root, "disc")->Get<Image>()->cornerRadius = 999;
  screen.SetPixelsPerUnit(2);
  const auto& vertices = screen.Draw().vertices;
  ASSERT_FALSE(vertices.empty());
  for (const Vertex& vertex : vertices) {
    if (vertex.position == Vec2{}) continue;
    // At 2 pixels a unit, one pixel is 0.5 wide, so the edge fades from 49.75 to 50.25.
    EXPECT_NEAR(vertex.position.Length(), vertex.color.a == 0 ? 50.25f : 49.75f, 0.01f);
  }
}

TEST_F(Drawing, TextFadesWithItsShadowOutlineAndTagColours) {
  const auto label = root->AddChild("label");
  label->Add<CanvasGroup>()->alpha = 0.5f;
  const auto text = label->Add<RichText>();
  text->text = "<color=red><b>!</b></color>";
  text->color.a = 0.5f;
  text->outline = 3;
  text->shadow = {0, -4};
  text->shadowColor = kBlack;

  std::vector<Glyph> glyphs;
  // std::get throws on anything but a glyph, so the list holds just shadow, outline and face, in
  // drawing order.
  for (const auto& command : screen.Draw().commands) glyphs.push_back(std::get<Glyph>(command));
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].pen.origin, glyphs[2].pen.origin + text->shadow);
  EXPECT_EQ(glyphs[1].outline, 3);
  // Group and text alpha multiply, 0.5 * 0.5; the colour tag, checked next, replaces the colour
  // but keeps that alpha.
  EXPECT_EQ(glyphs[1].color, kBlack.WithAlpha(0.25f));
  EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0, 0.25f}));
  EXPECT_TRUE(glyphs[2].font.bold);
}

TEST_F(Drawing, TheListChangesOnlyWhenTheLookDoes) {
  const auto button = AddPicture(root, "button");
  button->Add<Button>()->pressedLook = PressedLook::Sink;
  const auto text = button->AddChild("caption")->Add<Text>();
  text->text = "Go";
  const DrawList atRest = screen.Draw();

  screen.PressPointer({49, 0});
  EXPECT_NE(screen.Draw(), atRest);
  EXPECT_EQ(HitsAt({49, 0}), "caption button") << "it must not shrink from under the finger";
  // Leaving the button gives back the resting look although the pointer is still down.
  screen.MovePointer({200, 0});
  EXPECT_EQ(screen.Draw(), atRest);
  screen.ReleasePointer({});
  Step();
  EXPECT_EQ(screen.Draw(), atRest);

  text->text = "No";
  EXPECT_NE(screen.Draw(), atRest);
}

}  // namespace
}  // namespace engine
