/*
 * Supplies the fixture and failure printers for tests that tap on a screen built over a test
 * world. The constructor registers the UI classes before it adds the first component, then puts a
 * hit tester and a canvas on the root, under which tests can hang pictures. A picture, its image's
 * sprite and its object share one name, so hits can be compared as plain text.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/register.h"
#include "engine/ui/screen.h"
#include "square_font.h"
#include "support/world_test.h"

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of Vec2 and Rect.
inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << testing::PrintToString(r.min) << " to " << testing::PrintToString(r.max);
}

/// A screen with one canvas that takes taps.
class ScreenTest : public support::WorldTest {
 protected:
  ScreenTest() {
    RegisterUi(classes);
    AddCanvas(*root);
  }

  static Ref<Canvas> AddCanvas(SceneObject& object) {
    object.Add<HitTester>();
    return object.Add<Canvas>();
  }

  static SpriteRef NamedSprite(std::string name, Rect place = {{0, 0}, {100, 100}}) {
    return std::make_shared<Sprite>(Sprite{std::move(name), place});
  }

  /// An object with an image whose sprite has the same name.
  static Ref<SceneObject> AddPicture(const Ref<SceneObject>& parent, const std::string& name,
                                     Vec2 position = {}, Vec2 size = {100, 100}) {
    const auto object = parent->AddChild(name);
    object->offset = position;
    object->size = size;
    object->Add<Image>()->sprite = NamedSprite(name);
    return object;
  }

  /// The names of what is hit, from front to back.
  std::string HitsAt(Vec2 point) {
    std::string names;
    for (const auto& hit : screen.HitsAt(point)) names += (names.empty() ? "" : " ") + hit->name;
    return names;
  }

  void Tap(Vec2 point) {
    screen.PressPointer(point);
    screen.ReleasePointer(point);
    Step();
  }

  // Declaration order matters: the screen is built with the font, and the root exists before the
  // constructor body adds a canvas to it.
  SquareFont font;
  Screen screen{*world, font};
  Ref<SceneObject> root = world->AddRoot("Root");
};

}  // namespace engine
