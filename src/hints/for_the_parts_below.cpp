// What the hint screen does for the parts below, which know it only by the jobs they name.

#include "hints/for_the_parts_below.h"

#include "core/hint_reset.h"
#include "core/providers.h"
#include "core/save_manager.h"
#include "core/scene_preparation.h"
#include "hints/hint.h"
#include "hints/hint_image.h"

namespace game {
namespace {

class PreparingHints final : public ScenePreparation {
  void HideUntilCalled(const Objects& elements) const override {
    ForEach<HintHand>(elements, &HintHand::Disappear);
  }
};

class HintTilesReset final : public HintReset {
  void ResetFor(const SaveManager& progress, float enableFlagID) const override {
    // The position may be left over from another stage's longer table.
    const int listed = *HintImage::hintFlag;
    const auto& flags = progress.newFlags.newFlags;
    if (!progress.hintDialog || listed < 0 || listed >= flags.Count()) return;
    if (flags[listed].flagID == enableFlagID) progress.hintDialog->Need<HintImage>()->ResetTiles();
  }
};

}  // namespace

void GiveHintJobsToThePartsBelow() {
  Providers<ScenePreparation>::Give<PreparingHints>();
  Providers<HintReset>::Give<HintTilesReset>();
}

}  // namespace game
