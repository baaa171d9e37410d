#pragma once

namespace game {

/// Gives the parts below what the shell does for them: the gold crown saved with the step that
/// earns it, the select scene's sounds following the sound-effects switch, and the start of the
/// clear scene's loops.
void GiveShellJobsToThePartsBelow();

}  // namespace game
