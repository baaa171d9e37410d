#pragma once

namespace game {

/// Gives the core what the actions and puzzles do for it: in a scene's preparation, as views come
/// and go or are copied, while a press is still shown, and by the rules of the supplements.
void GivePlayJobsToThePartsBelow();

}  // namespace game
