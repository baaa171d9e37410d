/*
 * Emits particles, ages them and draws each as a quad, with a trail if asked. No current position
 * is stored: PlaceAt works it out from a particle's birthplace, velocity and age, for drawing, for
 * trails and for the place of death. New particles are born with the age they have at the end of
 * the frame, so emission does not clump at frame boundaries. Play, Stop and StopAndClear reach
 * every system in the object's tree, while the other steps concern one system, except that a death
 * may set off a burst in another.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/world.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr float kEarthGravity = 9.81f;
constexpr int kMostParticles = 1000;
constexpr int kTrailPieces = 5;
constexpr float kShortestCycle = 0.01f;
constexpr float kLongestPrewarm = 30;

/// Rises from 0 to 1 over the first `span` of the way.
float Ramp(float way, float span) { return way < span ? way / span : 1; }

}  // namespace

// Travels as a Vec2 with min in x and max in y, and is written back afterwards because the visitor
// may have changed it.
void DescribeRange(Fields& fields, std::string_view name, Range& range) {
  Vec2 ends{range.min, range.max};
  fields(name, ends);
  range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
  SortedVisual::Describe(fields);
  fields("sprite", sprite)("color", color)("unitsPerMetre", unitsPerMetre);
  fields("ignoresParentScale", ignoresParentScale)("playsWhenEnabled", playsWhenEnabled);
  fields("duration", duration)("loops", loops)("rate", rate)("burst", burst)("prewarm", prewarm);
  fields("area", area)("direction", direction)("spread", spread);
  DescribeRange(fields, "startLifetime", startLifetime);
  DescribeRange(fields, "startSpeed", startSpeed);
  DescribeRange(fields, "startSize", startSize);
  DescribeRange(fields, "spin", spin);
  fields("startColor", startColor)("palette", palette);
  fields("gravity", gravity)("drag", drag)("growth", growth)("fadeIn", fadeIn)("fadeOut", fadeOut);
  fields("trailSeconds", trailSeconds)("trailColor", trailColor)("burstOnDeath", burstOnDeath);
}

void ParticleSystem::WhenCreated() {
  dice = Random(TheWorld().Dice().Next());
  // From here on that system's StartEmitting returns at once, even when Play reaches it.
  if (burstOnDeath) burstOnDeath->burstsOnDeathsOnly = true;
}

void ParticleSystem::WhenEnabled() {
  if (playsWhenEnabled) StartEmitting();
}

void ParticleSystem::EachFrame() {
  if (!IsPlaying()) return;
  // Ageing comes first, since EmitFor already gives new particles their age at the frame's end;
  // the other way round they would age twice.
  Age(TheWorld().Time().delta);
  EmitFor(TheWorld().Time().delta);
}

void ParticleSystem::WhenDisabled() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Play() {
  for (const auto& system : Object().AllInTree<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
  for (const auto& system : Object().AllInTree<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::StopAndClear() {
  for (const auto& system : Object().AllInTree<ParticleSystem>()) system->WhenDisabled();
}

void ParticleSystem::StartEmitting() {
  // An enable step above may play it before its own has run, so being active is enough.
  if (emitting || burstsOnDeathsOnly || !IsEnabled() || !Object().IsActive()) return;
  emitting = true;
  cycleTime = 0;
  owed = 0;

  // The longest lifetime is warm-up enough, as anything born earlier would be dead by now. The
  // clamp bounds the work for very long lifetimes.
  const float warmUp = prewarm && loops ? std::clamp(startLifetime.max, 0.f, kLongestPrewarm) : 0;
  EmitBurst({}, warmUp);
  EmitFor(warmUp);
}

void ParticleSystem::Age(float seconds) {
  std::vector<Particle> dead;
  for (Particle& particle : particles) {
    particle.age += seconds;
    // The dead are copied out and erased before any burst goes off, so a system that bursts into
    // itself does not grow the list during the loop.
    if (burstOnDeath && particle.age >= particle.lifetime) dead.push_back(particle);
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

  for (const Particle& particle : dead) {
    // Taken at the moment of death, not at the age the frame overshot to, then carried through the
    // screen into the other system's space.
    const Vec2 onScreen = ToScreen().Point(PlaceAt(particle, particle.lifetime));
    burstOnDeath->EmitBurst(burstOnDeath->ToScreen().Inverse().Point(onScreen), 0);
  }
}

void ParticleSystem::EmitFor(float seconds) {
  // With a duration of 0 each stretch would be empty and a looping system would never leave the
  // loop below.
  const float cycle = std::max(kShortestCycle, duration);
  while (emitting && seconds > 0) {
    const float stretch = std::min(seconds, cycle - cycleTime);
    seconds -= stretch;
    // At a rate of 10, a stretch of 0.25 s from nothing owed gives 2.5: two particles, aged 0.15 s
    // and 0.05 s, and 0.5 carried over. The cap bounds the loop when the rate is huge.
    owed = std::min(owed + rate * stretch, static_cast<float>(kMostParticles));
    // What is owed beyond one particle tells how long ago that particle was due.
    for (; owed >= 1; --owed) Emit({}, seconds + (owed - 1) / rate);

    cycleTime += stretch;
    // The margin ends a cycle that rounding has left a hair short.
    if (cycleTime + kInstant < cycle) continue;
    cycleTime = 0;
    emitting = loops;
    // The seconds still left are the time since the new cycle began, and so the age of its burst.
    if (loops) EmitBurst({}, seconds);
  }
}

void ParticleSystem::EmitBurst(Vec2 centre, float age) {
  for (int i = 0; i < std::min(burst, kMostParticles); ++i) Emit(centre, age);
}

void ParticleSystem::Emit(Vec2 centre, float age) {
  const float lifetime = Pick(startLifetime);
  // Skips those that would already be dead. A lifetime of 0 is refused even at age 0, which keeps
  // Paint from dividing by it.
  if (age >= lifetime || ParticleCount() >= kMostParticles) return;

  // The spread is the full width of the fan: 40 around a direction of 90 gives headings from 70 to
  // 110.
  const float heading = Radians(direction + spread * Pick({-0.5f, 0.5f}));
  particles.push_back({
      .birthplace = centre + area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
      .velocity = Vec2{std::cos(heading), std::sin(heading)} * Pick(startSpeed) * unitsPerMetre,
      .size = Pick(startSize) * unitsPerMetre,
      .angle = spin == Range() ? 0 : Pick({0, 360}),
      .spin = Pick(spin),
      .color = palette.empty() ? startColor : startColor * palette[dice.Below(palette.Count())],
      .lifetime = lifetime,
      .age = age,
  });
}

Vec2 ParticleSystem::PlaceAt(const Particle& particle, float age) const {
  // With drag the speed decays exponentially, and these are its integrals for the launch and for
  // gravity. At drag 1 and age 1 they are about 0.63 and 0.37, against 1 and 0.5 without drag.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const Vec2 pull{0, -gravity * kEarthGravity * unitsPerMetre};
  return particle.birthplace + particle.velocity * coasted + pull * fallen;
}

Affine ParticleSystem::ToScreen() const { return Object().ToWorld() * ScaleCorrection(); }

Affine ParticleSystem::ScaleCorrection() const {
  if (!ignoresParentScale || !Object().Parent()) return {};
  // The root of the area factor serves as one even scale: a parent stretched 2 by 8 counts as 4. A
  // mirrored parent has a negative determinant, and a flat one gives 0 and is left uncorrected.
  const float above = std::sqrt(std::abs(Object().Parent()->ToWorld().Determinant()));
  return above > 0 ? Affine::FromPose({}, 0, {1 / above, 1 / above}) : Affine{};
}

void ParticleSystem::Paint(Painter& painter) const {
  if (particles.empty()) return;
  // Worked out before the loop, which overwrites the painter's space for each particle.
  const Affine space = painter.space * ScaleCorrection();
  // Makes the width 1 and keeps the proportions, so a particle's size is its width: a 200 by 100
  // sprite becomes 1 by 0.5.
  const Vec2 shape = sprite ? sprite->Size() / sprite->Size().x : Vec2{1, 1};

  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * std::lerp(1.f, growth, life);
    // With a fadeOut of 0.3, a particle at 0.85 of its life is at half opacity. A span of 0 gives
    // 1 without dividing.
    const float opacity = Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);
    if (trailSeconds > 0) {
      painter.space = space;
      PaintTrail(painter, particle, size / 2, opacity);
    }
    const float angle = particle.angle + particle.spin * particle.age;
    painter.space = space * Affine::FromPose(PlaceAt(particle, particle.age), angle, shape * size);
    painter.Quad(sprite, Rect::Around({}, {1, 1}),
                 particle.color * color * kWhite.WithAlpha(opacity));
  }
}

void ParticleSystem::PaintTrail(Painter& painter, const Particle& particle, float width,
                                float opacity) const {
  // The ribbon is the sprite's middle row drawn out, so it is as soft as the particle itself.
  const auto edge = [&](Vec2 middle, Vec2 across, int piece, float side) {
    // Width and opacity taper from full at the head to nothing at the last edge. Neighbouring
    // pieces share an edge number, so their widths meet.
    const float left = 1 - static_cast<float>(piece) / kTrailPieces;
    return Vertex{middle + across * (side * width * left / 2),
                  {(1 + side) / 2, 0.5f},
                  trailColor * color * kWhite.WithAlpha(opacity * left)};
  };

  // A young particle's tail reaches back only to its birth.
  const float step = std::min(trailSeconds, particle.age) / kTrailPieces;
  Vec2 head = PlaceAt(particle, particle.age);
  for (int piece = 0; piece < kTrailPieces; ++piece) {
    const Vec2 tail = PlaceAt(particle, particle.age - step * static_cast<float>(piece + 1));
    const Vec2 along = head - tail;
    // A piece without length has no direction to be drawn across, and dividing by it would fail.
    if (along.Length() == 0) return;
    const Vec2 across = Vec2{-along.y, along.x} / along.Length();
    painter.Quad(sprite, {edge(head, across, piece, -1), edge(head, across, piece, 1),
                          edge(tail, across, piece + 1, 1), edge(tail, across, piece + 1, -1)});
    head = tail;
  }
}

}  // namespace engine
