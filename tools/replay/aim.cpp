/*
 * Finds a point of the screen where a tap reaches an object, and puts into words why there is
 * none. The target is first narrowed to the part that takes the press, then sample points are laid
 * over its visuals, and at each the front hit of `TheScreen().HitsAt` decides. Aiming, checking
 * and explaining share these helpers, so they agree on what counts as pressed. Only the fixed
 * table of probes is kept between calls.
 */
#include "replay/aim.h"

#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace replay {
namespace {

using namespace engine;

constexpr Rect kWholeScreen = Rect::Around({}, {kScreenWidth, kScreenHeight});
// One visual yields at most 1 + 16 + 196 = 213 points, so the limit matters only for objects with
// several.
constexpr std::size_t kMostPoints = 400;

// The object itself counts as within. The climb ends in an empty reference when `top` is not above
// it.
bool IsWithin(Ref<SceneObject> object, const SceneObject& top) {
  while (object && object.Get() != &top) object = object->Parent();
  return static_cast<bool>(object);
}

/// A prefab may wrap its one control, and is then tapped through it.
SceneObject& PressedPartOf(SceneObject& target) {
  if (target.Get<PointerTarget>() || target.Get<Canvas>()) return target;
  auto parts = target.AllInTree<PointerTarget>();
  std::erase_if(parts, [](const auto& part) { return !part->IsRunning(); });
  // Several targets on one object are still one control. With targets on different objects there
  // is no single part to press, and the target itself is kept.
  const auto isBesideFirst = [&](const auto& part) {
    return &part->Object() == &parts[0]->Object();
  };
  return !parts.empty() && std::ranges::all_of(parts, isBesideFirst) ? parts[0]->Object() : target;
}

// An object without a `Control` is never disabled.
bool IsDisabled(const SceneObject& object) {
  const auto control = object.Get<Control>();
  return control && !(control->interactable && control->IsRunning());
}

/// Fractions of a rectangle, from its middle outwards, coarse before fine.
const std::vector<Vec2>& Probes() {
  static const std::vector<Vec2> probes = [] {
    std::vector<Vec2> all;
    for (const int side : {1, 4, 14}) {
      const auto before = std::ssize(all);
      for (int i = 0; i < side * side; ++i) {
        const Vec2 cell{static_cast<float>(i % side), static_cast<float>(i / side)};
        all.push_back((cell + Vec2{0.5f, 0.5f}) / static_cast<float>(side));
      }
      // Sorts only the round just added, so the coarser rounds stay in front.
      std::ranges::stable_sort(all.begin() + before, all.end(), {}, [](Vec2 probe) {
        return (probe - Vec2{0.5f, 0.5f}).Length();
      });
    }
    return all;
  }();
  return probes;
}

/// Where the object's own shapes take hits; for something to press, also those below it.
std::vector<Vec2> PointsOn(const SceneObject& object) {
  // A hit on a child goes to the nearest `PointerTarget` above it, so the shapes below a pressed
  // object serve as well as its own.
  auto visuals = object.Get<PointerTarget>() ? object.AllInTree<Visual>() : object.All<Visual>();
  std::erase_if(visuals, [](const auto& visual) { return !visual->IsRunning(); });

  std::vector<Vec2> points;
  // Probes form the outer loop, so each visual has its middle tried before any gets a finer grid,
  // and the limit cuts off the finest points.
  for (const Vec2 probe : Probes()) {
    for (const auto& visual : visuals) {
      const Vec2 local = visual->Area().min + visual->Area().Size() * probe;
      // A mere picture takes no hits, so for it the whole area counts.
      if (!visual->IsHitAt(local) && !IsMerePicture(object)) continue;
      const Vec2 point = visual->Object().ToWorld().Point(local);
      if (kWholeScreen.Contains(point)) points.push_back(point);
      if (points.size() == kMostPoints) return points;
    }
  }
  return points;
}

// `hit` must not be empty. A label in a button counts as the button; a picture counts as tapped
// through any enabled control on its own canvas.
bool IsHitThrough(const SceneObject& pressed, Ref<SceneObject> hit) {
  if (hit.Get() == &pressed) return true;
  const auto handler = hit->Nearest<PointerTarget>();
  if (!handler) return false;
  if (!IsMerePicture(pressed)) return &handler->Object() == &pressed;
  return hit->Nearest<Canvas>() == pressed.Nearest<Canvas>() && !IsDisabled(handler->Object());
}

}  // namespace

bool IsMerePicture(const SceneObject& object) {
  const auto graphic = object.Get<Graphic>();
  return graphic && !graphic->takesHits && graphic->color.a > 0 && !object.Get<PointerTarget>();
}

bool Reaches(SceneObject& target, Vec2 point) {
  const auto hits = TheScreen().HitsAt(point);
  return !hits.empty() && IsHitThrough(PressedPartOf(target), hits.front());
}

std::optional<Vec2> AimAt(SceneObject& target) {
  if (!target.IsActive()) return {};
  SceneObject& pressed = PressedPartOf(target);
  if (IsDisabled(pressed)) return {};

  // Asking the screen costs far more than asking the last thing that was in the way.
  Ref<Visual> cover;
  for (const Vec2 point : PointsOn(pressed)) {
    // The point is taken back into the cover's own coordinates; if the cover is hit there too, the
    // screen need not be asked.
    if (cover && cover->IsHitAt(cover->Object().ToWorld().Inverse().Point(point))) continue;
    const auto hits = TheScreen().HitsAt(point);
    if (hits.empty()) continue;
    if (IsHitThrough(pressed, hits.front())) return point;
    // Remembered only when the pressed object is among the hits, which shows that the front one
    // really lies over it. A front object without a `Visual` clears the memory, and the next point
    // asks the screen again.
    if (std::ranges::count(hits, Ref(&pressed)) > 0) cover = hits.front()->Get<Visual>();
  }
  return {};
}

Vec2 MiddleOf(const SceneObject& target) {
  const auto visual = target.Get<Visual>();
  return target.ToWorld().Point((visual ? visual->Area() : target.Bounds()).Centre());
}

// Judges by the middle alone. A disabled control in front does not count, nor does anything inside
// the pressed part.
bool IsBehindAnotherControl(SceneObject& target) {
  SceneObject& pressed = PressedPartOf(target);
  const auto hits = TheScreen().HitsAt(MiddleOf(pressed));
  if (hits.empty() || IsWithin(hits.front(), pressed)) return false;
  const auto handler = hits.front()->Nearest<PointerTarget>();
  return handler && !IsDisabled(handler->Object());
}

// Presumes that `AimAt` found nothing; a target within reach would be given a reason too. The
// checks run from the plainest cause to the leftover one, and each relies on the earlier ones
// having been ruled out.
std::string WhyUnreachable(SceneObject& target) {
  const std::string path = target.Path();
  for (Ref<SceneObject> above = &target; above; above = above->Parent()) {
    if (above->IsShown()) continue;
    return path + (above.Get() == &target ? " is hidden" : " is hidden with " + above->Path());
  }
  SceneObject& pressed = PressedPartOf(target);
  if (IsDisabled(pressed)) return path + " is disabled";

  const std::vector<Vec2> points = PointsOn(pressed);
  if (points.empty()) {
    return path + (kWholeScreen.Contains(MiddleOf(pressed)) ? " takes no taps at present"
                                                            : " is off the screen");
  }
  // Only the first point, the nearest to a middle, is asked about.
  const auto hits = TheScreen().HitsAt(points.front());
  if (IsMerePicture(pressed)) return path + " is a picture with nothing of its view to tap on it";
  // The pressed part is among the hits but did not get the tap, so the front hit is named as the
  // cover.
  if (std::ranges::any_of(hits, [&](const auto& hit) { return IsWithin(hit, pressed); })) {
    return path + " is covered by " + hits.front()->Path();
  }
  return path +
         " cannot be hit: it is masked, its canvas has no HitTester, or a group lets taps by";
}

}  // namespace replay
