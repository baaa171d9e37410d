#pragma once

#include "core/vocabulary.h"

namespace game {

class Door;

/// Sits on a view and keeps its particles from running while the player is elsewhere.
class ParticleManager final : public Component {
 public:
  /// An action switches this off while it plays the particles itself.
  bool particleManage = true;
  List<Ref<ParticleSystem>> particles;
  float needFlagID = 0;
  /// Stops them for good.
  float removeFlagID = 0;
  Ref<Door> door;
  Ref<SpriteMask> spriteMask;

  /// Only while it has a door that is open.
  void Play();
  void StopParticle();
  /// Sorts them just above the view.
  void ReadyParticle();

  void Describe(Fields& fields) override;

 private:
  void WhenEnabled() override { Play(); }
  void EachFrame() override;
};

}  // namespace game
