#pragma once

namespace game {

/// Gives the core what the hint screen does for it: hiding the hint hands as a scene gets ready,
/// and closing the tiles of a step that a flag has just ended.
void GiveHintJobsToThePartsBelow();

}  // namespace game
