/*
 * Tells from a view's ancestors where it is shown, and sizes particles to match when that is in a
 * hint.
 */
#include "actions/families/copies.h"

#include "core/scene_names.h"
#include "engine/particles/particle_system.h"

namespace game {

Showing ShowingOf(const SceneObject& view) {
  if (IsUnder(view, kSideMenuRoot)) return Showing::InSideMenu;

  // A hint's copy lies under a mask, and that under the picture it fills.
  const Ref<SceneObject> mask = view.Parent();
  // A view near the root may lack either ancestor; it then counts as in the game.
  const Ref<SceneObject> picture = mask ? mask->Parent() : nullptr;
  if (picture && picture->name == "HintImage") return Showing::InHintTile;
  if (picture && picture->name == "HintUpImage") return Showing::InHintZoom;
  return Showing::InGame;
}

void FitParticlesToHint(const SceneObject& view, const List<Ref<ParticleSystem>>& particles,
                        ParticleFit tile, ParticleFit zoom) {
  const Showing showing = ShowingOf(view);
  if (showing != Showing::InHintTile && showing != Showing::InHintZoom) return;

  const ParticleFit& fit = showing == Showing::InHintTile ? tile : zoom;
  for (const auto& particle : particles) {
    particle->Object().scale = {fit.scale, fit.scale};
    // A fit without a lifetime leaves the particle's own. Both values are set, not multiplied, so
    // fitting twice changes nothing more.
    if (fit.lifetime) particle->startLifetime = *fit.lifetime;
  }
}

}  // namespace game
