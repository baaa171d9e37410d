#include "actions/families/copies.h"
#include "actions/families/loops.h"
#include "actions/families/steps.h"
#include "actions/shared/register.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

/// Keeps its particles coming and its sound going.
class Steam : public AmbientLoop {
 protected:
  void Storyboard(Sequence& story) override {
    if (!ses.empty()) story.Do([this] { Checking(ses[0], [this] { ses[0]->Play(); }); });
    story.Do(PlayAll(particles));
  }
};

/// The same without a delay, and its particles can have another life and colour in a hint's tile.
class Particle final : public Steam {
 public:
  /// Unless both are given, the lifetime stays.
  float hintLifeTimeMin = 0;
  float hintLifeTimeMax = 0;
  /// Black or clear leaves the colour.
  Color hintColor = kBlack;

  void Describe(Fields& fields) override {
    Steam::Describe(fields);
    fields("hintLifeTimeMin", hintLifeTimeMin)("hintLifeTimeMax", hintLifeTimeMax);
    fields("_hintLifeTimeMin", _hintLifeTimeMin)("_hintLifeTimeMax", _hintLifeTimeMax);
    fields("hintColor", hintColor)("_hintColor", _hintColor);
  }

 private:
  void Storyboard(Sequence& story) override {
    const Showing showing = ShowingOf(Object());
    for (const auto& particle : particles) {
      if (showing == Showing::InHintTile) AdaptToTile(*particle);
      if (showing == Showing::InHintZoom) UndoAdapting(*particle);
    }
    Steam::Storyboard(story);
  }

  void ScheduleRestart() override { seq.Restart(); }

  bool HasHintLifetime() const { return hintLifeTimeMin != 0 && hintLifeTimeMax != 0; }
  bool HasHintColor() const { return hintColor != kBlack && hintColor.a != 0; }

  void AdaptToTile(ParticleSystem& particle) {
    if (HasHintLifetime()) {
      _hintLifeTimeMin = particle.startLifetime.min;
      _hintLifeTimeMax = particle.startLifetime.max;
      particle.startLifetime = {hintLifeTimeMin, hintLifeTimeMax};
    }
    if (HasHintColor()) _hintColor = std::exchange(particle.startColor, hintColor);
  }

  void UndoAdapting(ParticleSystem& particle) const {
    if (HasHintLifetime()) particle.startLifetime = {_hintLifeTimeMin, _hintLifeTimeMax};
    if (HasHintColor()) particle.startColor = _hintColor;
  }

  /// What the stage's author gave the particles. The zoomed picture is a copy of the tile, and gets
  /// these back.
  float _hintLifeTimeMin = 0;
  float _hintLifeTimeMax = 0;
  Color _hintColor;
};

}  // namespace

void AddParticleLoops(Registry& registry) {
  registry.Add<Steam>("Steam");
  registry.Add<Particle>("Particle");
}

}  // namespace game
