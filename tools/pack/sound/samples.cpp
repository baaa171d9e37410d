/*
 * Holds the arithmetic on sample buffers that the synthesis shares: mixing, levelling, reverb and
 * ways to end a sound. The functions keep no state between calls and mostly change the buffer they
 * are given. The reverb sends the sound through parallel echoes, then through diffusers in a row.
 */
#include "pack/sound/samples.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr double kLoudnessWindow = 0.1;
/// Leaves room for the encoder's overshoot.
constexpr float kHighestPeak = 0.75f;
constexpr float kInaudible = 0.002f;
// Level gives up below this peak, before it would divide by a loudness near zero.
constexpr float kSilence = 1e-6f;
constexpr double kFinalFade = 0.02;

constexpr double kReverbTail = 2;
constexpr float kEchoFeedback = 0.8f;
constexpr float kEchoDamping = 0.3f;
constexpr float kEchoGain = 0.15f;
/// In samples; primes, so that the echoes never line up.
constexpr size_t kEchoDelays[] = {1123, 1277, 1361, 1493, 1559, 1621};
constexpr size_t kDiffusionDelays[] = {557, 439, 227};

// Slides a window of 4410 samples along by adding the newest square and taking off the oldest. The
// sum is divided by the full window even for shorter sounds, so 441 samples at 0.5 count as about
// 0.16.
float Loudness(const Samples& samples) {
  const size_t window = SampleCount(kLoudnessWindow);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / window));
}

Samples Echoes(const Samples& dry, size_t delay) {
  Samples echoes(dry.size());
  float damped = 0;
  for (size_t i = delay; i < dry.size(); ++i) {
    // Mixes 0.7 of the echo with 0.3 of the previous value, so high tones fade faster with each
    // round.
    damped = std::lerp(echoes[i - delay], damped, kEchoDamping);
    echoes[i] = dry[i - delay] + damped * kEchoFeedback;
  }
  return echoes;
}

void Diffuse(Samples& samples, size_t delay) {
  Samples line(delay);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The slot is read before it is overwritten, so it still holds the value from `delay` samples
    // ago.
    const float delayed = line[i % delay];
    line[i % delay] = samples[i] + delayed / 2;
    samples[i] = delayed - line[i % delay] / 2;
  }
}

}  // namespace

size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

float GainOfDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

void MixInto(Samples& mix, const Samples& part, size_t at, float gain) {
  mix.resize(std::max(mix.size(), at + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i] * gain;
}

bool Level(Samples& samples, float decibels) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak < kSilence) return false;
  // For -18 decibels, about 0.126, a loudness of 0.02 asks for a gain of 6.3, but a peak of 0.5
  // allows only 0.75 / 0.5 = 1.5.
  const float gain = std::min(GainOfDecibels(decibels) / Loudness(samples), kHighestPeak / peak);
  for (float& sample : samples) sample *= gain;
  return true;
}

void AddReverb(Samples& samples, float amount) {
  if (amount == 0) return;
  // Echoes returns as many samples as it gets, so the room for the tail must be there first.
  samples.resize(samples.size() + SampleCount(kReverbTail));
  Samples room;
  for (const size_t delay : kEchoDelays) MixInto(room, Echoes(samples, delay));
  for (const size_t delay : kDiffusionDelays) Diffuse(room, delay);
  MixInto(samples, room, 0, amount * kEchoGain);
}

void FoldIntoLoop(Samples& samples, size_t count) {
  // The modulo wraps a tail longer than the loop several times: with a count of 100, sample 250
  // lands on 50. A shorter sound is padded with silence.
  for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
}

void TrimTail(Samples& samples) {
  while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
  // The resize appends 0.02 seconds of silence after the last audible sample.
  if (!samples.empty()) samples.resize(samples.size() + SampleCount(kFinalFade));
}

void EndAt(Samples& samples, size_t count) {
  samples.resize(count);
  const size_t fade = std::min(count, SampleCount(kFinalFade));
  // Runs backwards from the last sample, which is multiplied by 0.
  for (size_t i = 0; i < fade; ++i) samples[count - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace pack
