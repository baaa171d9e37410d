#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/ui/sorted_visual.h"

namespace engine {

/// Each particle draws its own value from between the two. A scene writes it as [min, max].
struct Range {
  Range(float value = 0) : min(value), max(value) {}
  Range(float min, float max) : min(min), max(max) {}

  friend bool operator==(Range, Range) = default;

  float min;
  float max;
};

/// Lists a Range among a class's fields.
void DescribeRange(Fields& fields, std::string_view name, Range& range);

/// Emits, moves and draws particles, which live in its object's space. Speeds and sizes are in
/// metres, so that a gravity of 1 is the earth's.
class ParticleSystem final : public SortedVisual {
 public:
  SpriteRef sprite;
  /// The material's colour, which multiplies that of every particle at once.
  Color color;
  float unitsPerMetre = 100;
  /// Keeps its size on the screen however the objects above it are scaled.
  bool ignoresParentScale = false;

  bool playsWhenEnabled = false;
  /// One cycle emits `burst` particles at its start and `rate` a second for its `duration`.
  float duration = 1;
  bool loops = true;
  float rate = 10;
  int burst = 0;
  /// A looping system starts as if it had long been running.
  bool prewarm = false;

  /// The box in which particles are born, in screen units.
  Vec2 area;
  /// Where they head, in degrees anticlockwise from the right, and the width of the fan.
  float direction = 90;
  float spread = 0;
  Range startLifetime = 1;
  Range startSpeed = 1;
  Range startSize = 0.2f;
  Color startColor;
  /// When there are any, each particle's colour is multiplied by one of these.
  List<Color> palette;
  /// Degrees a second. A particle that spins is born at any angle.
  Range spin;

  float gravity = 0;
  /// The rate at which the air slows a particle, per second.
  float drag = 0;
  /// Its size at death, as a multiple of its size at birth.
  float growth = 1;
  /// The fractions of its life over which it appears and disappears.
  float fadeIn = 0;
  float fadeOut = 0.3f;

  /// How far into the past each particle's tail reaches.
  float trailSeconds = 0;
  Color trailColor;
  /// A system that emits its `burst` wherever one of these dies, and at no other time.
  Ref<ParticleSystem> burstOnDeath;

  void Describe(Fields& fields) override;

  /// These three include the systems on the objects below. Playing what already emits changes
  /// nothing, and after Stop the particles in the air live on.
  void Play();
  void Stop();
  void StopAndClear();

  bool IsEmitting() const { return emitting; }
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Paint(Painter& painter) const override;

 private:
  /// Its flight is a formula of its age, so any frame length gives the same picture.
  struct Particle {
    Vec2 birthplace;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    Color color;
    float lifetime;
    float age;
  };

  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;
  void WhenDisabled() override;

  void StartEmitting();
  void Age(float seconds);
  void EmitFor(float seconds);
  void EmitBurst(Vec2 centre, float age);
  void Emit(Vec2 centre, float age);
  float Pick(Range range) { return dice.Between(range.min, range.max); }
  Vec2 PlaceAt(const Particle& particle, float age) const;
  Affine ToScreen() const;
  Affine ScaleCorrection() const;
  void PaintTrail(Painter& painter, const Particle& particle, float width, float opacity) const;

  std::vector<Particle> particles;
  Random dice;
  bool emitting = false;
  bool burstsOnDeathsOnly = false;
  float cycleTime = 0;
  float owed = 0;
};

}  // namespace engine
