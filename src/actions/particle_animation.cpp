/*
 * Plays particle effects when a view is enabled and its flags allow. A plain effect starts its
 * particles prewarmed; a clue is started by sending its name to the object, which leads to a
 * routine that reads the answer of the puzzle on `refObj` digit by digit. The smoke and the spout
 * are also watched every frame and stopped once their view is left.
 */
#include "actions/particle_animation.h"

#include <algorithm>

#include "actions/clue_digits.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/mask.h"

namespace game {
namespace {

struct ClueNeeds {
  std::string_view name;
  int particles;
  int sounds;
};

// The counts follow from the fixed indices in the routines: steam takes `particles[0]` to
// `particles[2]` and `ses[0]`, hence 3 and 1.
constexpr ClueNeeds kClues[] = {
    {"Star", 1, 0}, {"Steam", 3, 1}, {"Smoke", 2, 1}, {"WhaleParticle", 1, 0}};

}  // namespace

void ParticleAnimation::Describe(Fields& fields) {
  fields("playAnimName", playAnimName)("ses", ses)("particles", particles);
  fields("spriteMask", spriteMask);
  fields("needFlagID", needFlagID)("removeFlagID", removeFlagID)("refObj", refObj);
}

void ParticleAnimation::Validate(Complaints& complaints) const {
  if (playAnimName.empty()) return;
  const auto* clue = std::ranges::find(kClues, playAnimName, &ClueNeeds::name);
  if (clue == std::end(kClues)) {
    complaints.push_back(fmt::format("there is no particle clue \"{}\"", playAnimName));
  } else if (!refObj || particles.Count() < clue->particles || ses.Count() < clue->sounds) {
    complaints.push_back(fmt::format("{} needs `refObj`, {} in `particles` and {} in `ses`",
                                     clue->name, clue->particles, clue->sounds));
  }
}

void ParticleAnimation::WhenEnabled() {
  // Comes before the flag checks, so that an effect they rule out is stopped as well.
  for (const auto& particle : particles) particle->Stop();

  const SaveManager& progress = *SaveManager::instance;
  // A `needFlagID` of 0 means that no flag is needed.
  if (needFlagID != 0 && !progress.CheckEnableFlag(needFlagID)) return;
  if (progress.CheckEnableFlag(removeFlagID)) return;

  if (!playAnimName.empty()) return Object().Send(playAnimName);
  for (const auto& particle : particles) {
    particle->prewarm = true;
    particle->Play();
  }
}

void ParticleAnimation::EachFrame() {
  if (!endsWithView || Room::IsCurrentView(Object())) return;
  // Copies in a hint or the side menu play on, though their view is not the current one.
  if (IsUnder(Object(), kHintRoot) || IsUnder(Object(), kSideMenuRoot)) return;
  StopRoutines();
  for (const auto& particle : particles) particle->StopAndClear();
}

void ParticleAnimation::Star() { Run(TwinkleStars()); }
void ParticleAnimation::Steam() { Run(PuffSteam()); }

void ParticleAnimation::Smoke() {
  endsWithView = true;
  Run(PuffSmoke());
}

void ParticleAnimation::WhaleParticle() {
  endsWithView = true;
  Run(Spout());
}

Routine ParticleAnimation::TwinkleStars() {
  while (true) {
    for (const char character : AnswerOf(*refObj)) {
      // The digit is the index, so an answer of 31 lights `particles[3]`, then `particles[1]`,
      // taking 2.3 seconds for each.
      const auto star = particles[DigitOf(character)];
      co_await Seconds(1);
      star->Play();
      co_await Seconds(1.3f);
      star->Stop();
    }
    co_await Seconds(1);
  }
}

Routine ParticleAnimation::PuffSteam() {
  const auto puff = particles[2];

  particles[0]->Play();
  particles[1]->Play();
  co_await Seconds(0.5f);
  while (true) {
    for (const char character : AnswerOf(*refObj)) {
      const int digit = DigitOf(character);
      // A digit above 1 still puffs, at the size of the puff before it.
      if (digit <= 1) puff->startSize = digit == 0 ? 2 : 1;
      co_await Burst(puff, ses[0]);
    }
    co_await Seconds(1.5f);
  }
}

Routine ParticleAnimation::PuffSmoke() {
  co_await Seconds(0.5f);
  while (true) {
    for (const char character : AnswerOf(*refObj)) {
      const int digit = DigitOf(character);
      if (digit <= 1) co_await Burst(particles[digit], ses[0]);
    }
    // Also keeps the loop from spinning without a pause when no digit gives a puff.
    co_await Seconds(1.5f);
  }
}

Routine ParticleAnimation::Spout() {
  static constexpr float kSpeeds[] = {10, 8, 5};
  const auto spout = particles[0];

  co_await Seconds(1);
  for (const char character : AnswerOf(*refObj)) {
    const int digit = DigitOf(character);
    // 0 gives a speed of 10, 1 gives 8 and 2 gives 5; a higher digit keeps the last speed.
    if (digit < std::ssize(kSpeeds)) spout->startSpeed = kSpeeds[digit];
    co_await Burst(spout, nullptr);
  }
}

// Takes 2.5 seconds, with half a second of rest before the puff, so that equal digits stay apart.
// A null `sound` makes it silent, as for the spout.
Routine ParticleAnimation::Burst(Ref<ParticleSystem> particle, Ref<SoundSource> sound) {
  co_await Seconds(0.5f);
  if (sound) sound->Play();
  particle->Play();
  co_await Seconds(2);
  particle->Stop();
}

}  // namespace game
