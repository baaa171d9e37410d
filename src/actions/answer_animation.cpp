/*
 * Readies a solved puzzle's animation: its particles take the order of the canvas above them, and
 * the views in warpBacks are swapped for copies with alpha 0.
 */
#include "actions/answer_animation.h"

#include "actions/animation.h"
#include "actions/puzzle_solution.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

void AnswerAnimation::Describe(Fields& fields) {
  Action::Describe(fields);
  fields("warpBacks", warpBacks)("relatedAnims", relatedAnims);
}

void AnswerAnimation::Ready() {
  ReadyOwnSounds();
  for (const auto& particle : particles) {
    particle->order = particle->Object().Parent()->Nearest<Canvas>()->order;
  }
  DisableSupplementsManager();
  getItem = PuzzleSolutionOf(Object()).getItem;
  blackImage = TheWorld().Need("Black")->Need<Image>();

  // Copies are made only while the list is empty, so a second call of Ready keeps the first ones
  // instead of copying the copies.
  if (cloneWarpBacks.empty()) {
    for (const auto& view : warpBacks) MakeWarpObj(*view);
    warpBacks = cloneWarpBacks;
  }
}

void AnswerAnimation::MakeWarpObj(const SceneObject& warpBack) {
  const Ref<SceneObject> copy = Object().AddCopyOf(warpBack);
  copy->Need<CanvasGroup>()->alpha = 0;
  cloneWarpBacks.push_back(copy);
}

}  // namespace game
