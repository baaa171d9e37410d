#pragma once

namespace game {

/// Gives the parts below what the advertising does for them: the core's ways out of a stage, the
/// shell's interstitials and banners, and the coins that the hint screen shows.
void GiveAdJobsToThePartsBelow();

}  // namespace game
