#pragma once

#include "pack/problems.h"
#include "pack/scene/draft.h"

namespace pack {

class Expander;

/// Joins an expanded scene with its sheets: finds the element behind every `art` and `place`, gives
/// each `draw` a child for the elements that nothing has taken, and dresses them all with the kit's
/// prefab `Piece`.
void AddScenery(Draft& scene, const Catalog& catalog, Expander& expander, Problems& problems);

}  // namespace pack
