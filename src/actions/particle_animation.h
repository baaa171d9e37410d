#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// Particle effects on a view, between one flag and another. They either simply run, or beat out
/// the digits of a puzzle's answer.
class ParticleAnimation : public Component {
 public:
  /// The clue to play: "Star", "Steam", "Smoke" or "WhaleParticle". Empty for plain effects.
  std::string playAnimName;
  List<Ref<SoundSource>> ses;
  List<Ref<ParticleSystem>> particles;
  Ref<SpriteMask> spriteMask;
  float needFlagID = 0;
  float removeFlagID = 0;
  /// The puzzle whose answer the clue gives away.
  Ref<SceneObject> refObj;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

  /// Each digit's own particle twinkles.
  void Star();
  /// Two steady wisps, and a big puff for a 0 or a small one for a 1.
  void Steam();
  /// Particle 0 or 1 puffs.
  void Smoke();
  /// A high, middling or low spout for 0, 1 or 2, once through.
  void WhaleParticle();

 private:
  void WhenEnabled() override;
  void EachFrame() override;

  Routine TwinkleStars();
  Routine PuffSteam();
  Routine PuffSmoke();
  Routine Spout();
  Routine Burst(Ref<ParticleSystem> particle, Ref<SoundSource> sound);

  /// The smoke and the spout stop when their view is no longer the current one.
  bool endsWithView = false;
};

}  // namespace game
