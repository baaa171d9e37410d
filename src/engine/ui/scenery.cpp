/*
 * Flattens the scene tree into one sorted list of visuals, then paints it forwards and hit-tests
 * it backwards. Gather visits parents before children, and each visit hands a copy of its
 * Surroundings down, so what a branch changes does not reach its siblings. Entries keep pointers
 * to visuals and masks, so Paint and HitsAt need a Gather after each change to the scene.
 */
#include "engine/ui/scenery.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/guard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"
#include "engine/ui/sorted_visual.h"

namespace engine {
namespace {

// A null `around` encloses everything, since the walk outwards ends at null, and a mask encloses
// itself.
bool Encloses(const ActiveMask* around, const ActiveMask* inside) {
  while (inside && inside != around) inside = inside->outer;
  return inside == around;
}

/// Ends and begins only the masks that the two do not share.
void ChangeMasks(const ActiveMask* from, const ActiveMask* to, Painter& painter) {
  // Going from B to C, both directly inside A, this ends B and stops at A; the recursion then
  // finds A open already and only C is begun.
  for (; !Encloses(from, to); from = from->outer) painter.Unmask();
  if (from == to) return;
  // Outer masks are begun first, so that Unmask ends the innermost.
  ChangeMasks(from, to->outer, painter);
  painter.Mask([&] {
    painter.space = to->toDrawing;
    to->mask->Trace(painter);
  });
}

bool TakesHits(const Canvas& canvas) {
  const auto tester = canvas.Object().Get<HitTester>();
  return tester && tester->IsRunning();
}

}  // namespace

void Scenery::Gather(std::span<const std::shared_ptr<SceneObject>> roots) {
  entries.clear();
  windows.clear();
  masks.clear();
  sheets = 0;
  for (const auto& root : roots) {
    if (root->IsActive()) Visit(*root, {});
  }

  // Pointers are taken only once `entries` is complete, because a growing vector moves its
  // elements.
  backToFront.clear();
  for (const Entry& entry : entries) backToFront.push_back(&entry);
  // Being stable, the sort keeps the order of the visit where depth and sheet are equal, so a
  // child stays in front of its parent.
  std::ranges::stable_sort(backToFront, {}, [](const Entry* entry) {
    return std::tie(entry->at.depth, entry->at.sheet);
  });
}

void Scenery::Visit(const SceneObject& object, Surroundings here) {
  // One scratch list serves the whole recursion. It must not be read after the first child is
  // visited, which refills it.
  parts.clear();
  for (const auto& component : object.OwnedComponents()) {
    if (component->IsRunning()) {
      if (auto* part = dynamic_cast<ScreenComponent*>(component.get())) parts.push_back(part);
    } else if (dynamic_cast<const Canvas*>(component.get())) {
      here.canvasIsOff = true;
    }
  }
  // Arranging may move this object, so its transform is read only afterwards.
  for (ScreenComponent* part : parts) Guard(*part, [&] { part->Arrange(); });

  const Affine toParent = object.ToParent();
  here.toScreen = here.toScreen * toParent;
  here.toDrawing = here.toDrawing * toParent;
  for (const ScreenComponent* part : parts) part->Affect(here, *this);

  const std::size_t firstEntry = entries.size();
  const std::size_t maskCount = masks.size();
  for (const ScreenComponent* part : parts) part->Enlist(here, *this);
  // The object's own entries were copied before this point, so its new mask applies to its
  // children and not to itself.
  if (masks.size() > maskCount) {
    // A deque leaves its elements in place when it grows at the end, so this pointer holds until
    // the next Gather.
    here.mask = &masks.back();
    if (!here.mask->mask->showGraphic) {
      // At zero alpha the entry is not painted but stays in the list, where it can still be hit.
      for (Entry& own : std::span(entries).subspan(firstEntry)) own.at.tint.a = 0;
    }
  }

  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive()) Visit(*child, here);
  }
}

void Scenery::AddToCanvas(const Visual& visual, const Surroundings& here, bool maskable) {
  // Ensures that entries which may block hits have a canvas; IsHit dereferences it.
  if (!here.canvas || here.canvasIsOff) return;
  entries.push_back({&visual, here});
  if (!maskable) entries.back().at.mask = nullptr;
}

void Scenery::Add(const SortedVisual& visual, const Surroundings& here) {
  Entry& entry = entries.emplace_back(Entry{&visual, here, visual.insideMasksOnly});
  entry.at.depth = {here.depth.overlay, visual.layer, visual.order};
  entry.at.sheet = NewSheet();
  // IsHit gives up on this flag before it reaches the canvas, which may be null for these.
  entry.at.blocksHits = false;
}

void Scenery::Add(const SpriteMask& mask, const Surroundings& here) {
  windows.push_back({&mask, here});
}

void Scenery::Add(const Mask& mask, const Surroundings& here) {
  masks.push_back({&mask, here.toScreen, here.toDrawing, here.mask});
}

void Scenery::Paint(Painter& painter) const {
  const ActiveMask* open = nullptr;
  for (const Entry* entry : backToFront) {
    // Skipped before the masks are changed, so an unseen entry opens none.
    if (entry->at.tint.a <= 0) continue;
    ChangeMasks(open, entry->at.mask, painter);
    open = entry->at.mask;
    PaintEntry(*entry, painter);
  }
  ChangeMasks(open, nullptr, painter);
}

void Scenery::PaintEntry(const Entry& entry, Painter& painter) const {
  const std::vector<const Window*> through = WindowsFor(entry);
  if (entry.insideMasksOnly && through.empty() && !entry.at.mask) return;

  if (!through.empty()) {
    painter.Mask([&] {
      // The windows are traced into a single mask, so the visual shows where at least one of them
      // lies, not just where they overlap.
      for (const Window* window : through) {
        painter.space = window->at.toDrawing;
        window->mask->Trace(painter);
      }
    });
  }
  painter.space = entry.at.toDrawing;
  painter.tint = entry.at.tint;
  Guard(*entry.visual, [&] { entry.visual->Paint(painter); });
  if (!through.empty()) painter.Unmask();
}

std::vector<const Scenery::Window*> Scenery::WindowsFor(const Entry& entry) const {
  std::vector<const Window*> found;
  if (!entry.insideMasksOnly) return found;
  for (const Window& window : windows) {
    // A window counts only for entries under the same ActiveMask as itself or one nested within
    // it.
    if (window.mask->Spans(entry.at.depth.layer, entry.at.depth.order) &&
        Encloses(window.at.mask, entry.at.mask)) {
      found.push_back(&window);
    }
  }
  return found;
}

List<Ref<SceneObject>> Scenery::HitsAt(Vec2 point) const {
  List<Ref<SceneObject>> hits;
  for (auto entry = backToFront.rbegin(); entry != backToFront.rend(); ++entry) {
    if (!IsHit(**entry, point)) continue;
    const Ref<SceneObject> object = &(*entry)->visual->Object();
    // Neighbouring visuals of one object give a single hit.
    if (hits.empty() || hits.back() != object) hits.push_back(object);
  }
  return hits;
}

bool Scenery::IsHit(const Entry& entry, Vec2 point) {
  const Surroundings& at = entry.at;
  // A space squashed to nothing has no inverse to take the point through.
  if (!at.blocksHits || at.toScreen.Determinant() == 0) return false;
  if (!entry.visual->IsHitAt(at.toScreen.Inverse().Point(point))) return false;
  for (const ActiveMask* active = at.mask; active; active = active->outer) {
    const Vec2 inMask = active->toScreen.Inverse().Point(point);
    // Hits go by the rectangle of the mask's object, not by the shape it traces.
    if (!active->mask->Object().Bounds().Contains(inMask)) return false;
  }
  return TakesHits(*at.canvas);
}

}  // namespace engine
