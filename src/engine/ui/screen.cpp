/*
 * Joins a World to its input and its drawing. Pointer input gathers the scene, finds the front hit
 * and passes it to the router, which delivers the gestures; Draw gathers again and paints into a
 * list that is reused. Text and keys go to one remembered field.
 */
#include "engine/ui/screen.h"

#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scenery.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

Screen* current = nullptr;

}  // namespace

struct Screen::State {
  State(World& world, FontMetrics& fonts) : world(world), fonts(fonts) {}

  World& world;
  FontMetrics& fonts;
  float pixelsPerUnit = 1;
  Scenery scenery;
  DrawList list;

  PointerRouter pointer;
  /// The frames that are the first to see the latest press and release.
  std::int64_t pressFrame = -1;
  std::int64_t releaseFrame = -1;
  Ref<TextField> typing;

  /// Gathered afresh, since a handler may have changed the scene since the last frame.
  List<Ref<SceneObject>> HitsAt(Vec2 point) {
    scenery.Gather(world.Roots());
    return scenery.HitsAt(point);
  }

  Ref<SceneObject> FrontHitAt(Vec2 point) {
    const auto hits = HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
  }

  Ref<SceneObject> MoveTo(Vec2 point) {
    const auto hit = FrontHitAt(point);
    pointer.Move(point, hit);
    return hit;
  }

  void Release(const Ref<SceneObject>& hit) {
    // Without a press there is nothing to end, so cancelling at any time is harmless and leaves
    // `releaseFrame` alone.
    if (!pointer.IsHeld()) return;
    releaseFrame = world.Time().frame + 1;
    pointer.Release(hit);
  }
};

Screen& TheScreen() {
  if (!current) throw std::logic_error("there is no Screen");
  return *current;
}

Screen::Screen(World& world, FontMetrics& fonts) : state(std::make_unique<State>(world, fonts)) {
  if (current) throw std::logic_error("there is a Screen already");
  // Set only after the check, so a second Screen that throws leaves the first in place.
  current = this;
}

Screen::~Screen() { current = nullptr; }

void Screen::MovePointer(Vec2 position) { state->MoveTo(position); }

void Screen::PressPointer(Vec2 position) {
  // An unfinished press gets its Up before the new Down.
  CancelPointer();
  // Cleared before the Down goes out, so that a handler of it can claim the keyboard and keep it.
  state->typing = {};
  state->pressFrame = state->world.Time().frame + 1;
  // The move comes first: Press takes its grip from the new position, and with nothing held the
  // jump there is no drag.
  state->pointer.Press(state->MoveTo(position));
}

void Screen::ReleasePointer(Vec2 position) { state->Release(state->MoveTo(position)); }

// With no hit, a remembered click target cannot match, so Up and DragEnd go out but no Click.
void Screen::CancelPointer() { state->Release({}); }

void Screen::TurnWheel(float notches) {
  const auto hit = state->FrontHitAt(state->pointer.Position());
  Deliver(NearestWanting(hit, {Gesture::Wheel}), Gesture::Wheel, {0, notches});
}

void Screen::TypeText(std::string_view text) {
  if (const auto field = Typing()) field->Type(text);
}

void Screen::PressKey(EditKey key) {
  if (key == EditKey::Enter) state->typing = {};
  if (const auto field = Typing(); field && key == EditKey::Backspace) field->EraseLast();
}

// A field that has stopped running is passed over but not forgotten; it has the keyboard again if
// it resumes before another press or Enter.
Ref<TextField> Screen::Typing() const {
  return state->typing && state->typing->IsRunning() ? state->typing : nullptr;
}

void Screen::GiveKeyboardTo(Ref<TextField> field) { state->typing = std::move(field); }

void Screen::SetPixelsPerUnit(float pixels) { state->pixelsPerUnit = pixels; }

const DrawList& Screen::Draw() {
  state->list.commands.clear();
  state->list.vertices.clear();
  state->scenery.Gather(state->world.Roots());
  Painter painter(state->list, state->pixelsPerUnit);
  state->scenery.Paint(painter);
  return state->list;
}

PointerState Screen::Pointer() const {
  const std::int64_t frame = state->world.Time().frame;
  // A press made during frame 41 stores 42. It counts as just pressed through frame 42, and at 43
  // no longer.
  return {state->pointer.Position(), state->pointer.IsHeld(), state->pressFrame >= frame,
          state->releaseFrame >= frame};
}

List<Ref<SceneObject>> Screen::HitsAt(Vec2 point) { return state->HitsAt(point); }

Ref<SceneObject> Screen::ClickTargetAt(Vec2 point) {
  return NearestWanting(state->FrontHitAt(point), {Gesture::Click});
}

bool Screen::SendClick(SceneObject& object) { return Deliver(&object, Gesture::Click); }

FontMetrics& Screen::Fonts() const { return state->fonts; }

}  // namespace engine
