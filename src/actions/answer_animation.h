#pragma once

#include "core/action.h"
#include "core/item.h"

namespace game {

class Animation;

/// What a solved puzzle plays between the correct mark and its effects. It sits on the same object
/// as the puzzle's input.
class AnswerAnimation : public Action {
 public:
  /// Views to show during the storyboard. Ready swaps them for invisible copies.
  List<Ref<SceneObject>> warpBacks;
  List<Ref<SceneObject>> cloneWarpBacks;
  /// Loops whose particles the storyboard takes over.
  List<Ref<Animation>> relatedAnims;

  Ref<Image> blackImage;
  /// What the puzzle gives.
  Item::Name getItem{};

  void Describe(Fields& fields) override;

  /// Called as soon as the answer is found correct.
  virtual void Ready();
  /// Called when the correct mark has gone.
  virtual void Play() {}

  void MakeWarpObj(const SceneObject& warpBack);
};

}  // namespace game
