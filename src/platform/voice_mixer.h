#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_output.h"

namespace platform {

inline constexpr int kSampleRate = 44100;

/// Mono, at kSampleRate.
using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

/// Adds voices up into one stream. Every change of volume is a short ramp, so nothing clicks.
class VoiceMixer {
 public:
  /// Starts and adjusts the voices, and fades out those that are no longer among them. A voice
  /// whose samples are not there yet is given as null, and starts when they are.
  void Follow(std::span<const engine::Voice> voices, std::span<const Samples> samples);

  void Mix(std::span<std::int16_t> out);

 private:
  struct Channel {
    std::uint64_t id;
    Samples samples;
    std::size_t next;
    float gain;
    float wantedGain = gain;
    bool loops = false;
    bool isReleased = false;
  };

  std::vector<Channel> channels;
};

}  // namespace platform
