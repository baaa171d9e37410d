#pragma once

#include <cstddef>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 44100;
inline constexpr float kLongestSound = 180;
/// Every part and layer is levelled to this before it is mixed, so that `gain` is all the balance.
inline constexpr float kVoiceDecibels = -24;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);
float GainOfDecibels(float decibels);

/// Adds `part` from sample `at` on, and lengthens the mix if it must.
void MixInto(Samples& mix, const Samples& part, size_t at = 0, float gain = 1);

/// Brings the loudest tenth of a second to `decibels`, or as near as the peaks allow without
/// clipping. False if there is only silence.
bool Level(Samples& samples, float decibels);

/// Puts the sound in a small room; `amount` is from 0 to 1.
void AddReverb(Samples& samples, float amount);

/// Lays whatever rings on past `count` samples over the start, so that a loop has no seam.
void FoldIntoLoop(Samples& samples, size_t count);

/// Drops the inaudible end of a levelled sound.
void TrimTail(Samples& samples);

/// Makes the sound `count` samples long and fades it there, so that it ends without a click.
void EndAt(Samples& samples, size_t count);

}  // namespace pack
