/*
 * Keeps sound as arithmetic on the World's unscaled clock: a take is a clip and the moment it
 * would have begun, and its position and end follow from that. Begin adds takes, EachFrame drops
 * finished ones, and CurrentVoices lists the rest as voices. `sounding` names each source with
 * takes once, so Begin and Stop must keep it in step.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sound_log.h"
#include "engine/base/static.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The sources that have anything playing.
Static<std::vector<Ref<SoundSource>>> sounding;
Static<std::uint64_t> lastTakeId;

double Now() { return TheWorld().Time().realTime; }

}  // namespace

void SoundSource::Describe(Fields& fields) {
  fields("clip", clip)("volume", volume)("muted", muted)("loops", loops);
  fields("playsWhenEnabled", playsWhenEnabled);
}

void SoundSource::PlayFrom(float seconds) {
  // The old main take goes first, so it ends even when Begin then refuses; extras play on.
  std::erase_if(takes, [](const Take& take) { return !take.isExtra; });
  Begin(clip, std::max(seconds, 0.f), false);
}

void SoundSource::PlayOnce(ClipRef extra) { Begin(std::move(extra), 0, true); }

void SoundSource::Stop() {
  takes.clear();
  std::erase(*sounding, Ref(this));
}

bool SoundSource::IsPlaying() const {
  return std::ranges::any_of(takes, [this](const Take& take) { return !IsOver(take); });
}

float SoundSource::Position() const {
  const auto main = std::ranges::find(takes, false, &Take::isExtra);
  return main == takes.end() || IsOver(*main) ? 0 : PositionOf(*main);
}

void SoundSource::WhenEnabled() {
  if (playsWhenEnabled) Play();
}

void SoundSource::EachFrame() {
  if (takes.empty()) return;
  std::erase_if(takes, [this](const Take& take) { return IsOver(take); });
  // Counting from the current lap lets a loop that is switched off play to its end.
  for (Take& take : takes) {
    // A 2-second loop begun at 10 is at second 1 when the clock reads 15, so its start moves to
    // 14.
    if (Now() - take.startedAt >= take.clip->seconds) take.startedAt = Now() - PositionOf(take);
  }
  if (takes.empty()) Stop();
}

void SoundSource::Begin(ClipRef played, float from, bool isExtra) {
  if (!played || !IsRunning()) return;
  if (SoundLog::IsAnyOpen()) SoundLog::Note({played->name, Object().Path(), Now(), volume, muted});
  // Starting 3 seconds in when the clock reads 10 is stored as a start at 7. The new id makes a
  // replay a new voice.
  takes.push_back({++*lastTakeId, std::move(played), Now() - from, isExtra});
  if (std::ranges::count(*sounding, Ref(this)) == 0) sounding->push_back(this);
}

bool SoundSource::IsOver(const Take& take) const {
  return !Loops(take) && Now() - take.startedAt + kInstant >= take.clip->seconds;
}

// Wraps at the clip's length, so callers rule out finished takes first.
float SoundSource::PositionOf(const Take& take) const {
  const double length = take.clip->seconds;
  return length > 0 ? static_cast<float>(std::fmod(Now() - take.startedAt, length)) : 0;
}

std::vector<Voice> CurrentVoices() {
  std::vector<Voice> voices;
  for (const Ref<SoundSource>& source : *sounding) {
    const float volume = source->muted ? 0 : std::clamp(source->volume, 0.f, 1.f);
    for (const auto& take : source->takes) {
      if (source->IsOver(take)) continue;
      voices.push_back({take.id, take.clip, source->PositionOf(take), volume, source->Loops(take)});
    }
  }
  return voices;
}

void ResetAudio() {
  // Stop erases from `sounding`, so the loop walks a list taken out of it beforehand.
  for (const Ref<SoundSource>& source : std::exchange(*sounding, {})) source->Stop();
}

}  // namespace engine
