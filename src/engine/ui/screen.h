#pragma once

#include <memory>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/ref.h"

namespace engine {

class FontMetrics;
class SceneObject;
class TextField;
class World;
struct DrawList;

/// The finger, or the mouse with its main button.
struct PointerState {
  Vec2 position;
  bool held = false;
  /// Since the frame before this one.
  bool justPressed = false;
  bool justReleased = false;
};

enum class EditKey { Backspace, Enter };

/// Where a World meets the player: input goes in before each step, and the picture comes out after
/// it. All positions are on the reference screen. There is one at a time.
class Screen {
 public:
  Screen(World& world, FontMetrics& fonts);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  void MovePointer(Vec2 position);
  void PressPointer(Vec2 position);
  void ReleasePointer(Vec2 position);
  /// Ends a press without a click, as when the window loses the focus.
  void CancelPointer();
  /// Notches away from the player are positive.
  void TurnWheel(float notches);
  void TypeText(std::string_view text);
  void PressKey(EditKey key);

  /// The field that has the keyboard, if any.
  Ref<TextField> Typing() const;
  void GiveKeyboardTo(Ref<TextField> field);

  /// Smooth edges are one pixel wide.
  void SetPixelsPerUnit(float pixels);
  /// Lays the scene out and lists it. The list is good until the next call.
  const DrawList& Draw();

  PointerState Pointer() const;
  /// Every object that takes hits at the point, from front to back.
  List<Ref<SceneObject>> HitsAt(Vec2 point);
  /// The object that a click at the point would reach, if any.
  Ref<SceneObject> ClickTargetAt(Vec2 point);
  /// False, and nothing happens, when the object itself has nothing that handles clicks.
  bool SendClick(SceneObject& object);

  FontMetrics& Fonts() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

Screen& TheScreen();

}  // namespace engine
