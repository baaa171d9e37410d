#pragma once

// Particles do not shrink with the view they are copied with, so a loop fits them to its copy.

#include <optional>

#include "core/vocabulary.h"

namespace game {

/// Where a view is being shown.
enum class Showing { InGame, InSideMenu, InHintTile, InHintZoom };

Showing ShowingOf(const SceneObject& view);

struct ParticleFit {
  float scale = 1;
  std::optional<float> lifetime = std::nullopt;
};

/// Applies the one fit in a hint's tile and the other in its zoomed picture. Elsewhere it does
/// nothing.
void FitParticlesToHint(const SceneObject& view, const List<Ref<ParticleSystem>>& particles,
                        ParticleFit tile, ParticleFit zoom);

}  // namespace game
