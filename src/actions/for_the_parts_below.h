#pragma once

namespace game {

/// Gives the core what the actions do for it: readying lifts, loops, bubbles and particles, playing
/// and putting back what a view holds, keeping loops still and silent in copies, and a lift still
/// showing a tap.
void GiveActionJobsToThePartsBelow();

}  // namespace game
