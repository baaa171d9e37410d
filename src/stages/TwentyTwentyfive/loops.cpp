#include "stages/TwentyTwentyfive/stage.h"
#include "stages/twins/smoke_puffs.h"

namespace TwentyTwentyfive {
namespace {

/// Smoke rises from each digit's incense sticks.
class Senkou final : public SmokePuffs {};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Senkou>("TwentyTwentyfive.Senkou")
      .Offers("AdjustParticle", &HintFittedClue::AdjustParticle);
}

}  // namespace TwentyTwentyfive
