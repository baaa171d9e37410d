#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/ui/screen_component.h"

namespace engine {

class Mask;
class SortedVisual;
class SpriteMask;

/// A Mask as it stands on the screen, and the masks around it.
struct ActiveMask {
  const Mask* mask = nullptr;
  Affine toScreen;
  Affine toDrawing;
  const ActiveMask* outer = nullptr;
};

/// Everything on the screen, from back to front. Drawing and hit-testing read this one order, so
/// what is seen on top is hit first. It is good until the scene next changes.
class Scenery {
 public:
  void Gather(std::span<const std::shared_ptr<SceneObject>> roots);
  void Paint(Painter& painter) const;
  List<Ref<SceneObject>> HitsAt(Vec2 point) const;

  /// For the screen parts, while they are being gathered.
  int NewSheet() { return ++sheets; }
  void AddToCanvas(const Visual& visual, const Surroundings& here, bool maskable);
  void Add(const SortedVisual& visual, const Surroundings& here);
  void Add(const SpriteMask& mask, const Surroundings& here);
  void Add(const Mask& mask, const Surroundings& here);

 private:
  struct Entry {
    const Visual* visual = nullptr;
    Surroundings at;
    bool insideMasksOnly = false;
  };

  struct Window {
    const SpriteMask* mask = nullptr;
    Surroundings at;
  };

  void Visit(const SceneObject& object, Surroundings here);
  std::vector<const Window*> WindowsFor(const Entry& entry) const;
  void PaintEntry(const Entry& entry, Painter& painter) const;
  static bool IsHit(const Entry& entry, Vec2 point);

  std::vector<Entry> entries;
  std::vector<const Entry*> backToFront;
  std::vector<Window> windows;
  std::deque<ActiveMask> masks;
  std::vector<ScreenComponent*> parts;
  int sheets = 0;
};

}  // namespace engine
