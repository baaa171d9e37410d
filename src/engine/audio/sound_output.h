#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/clip.h"

namespace engine {

/// One playing of a clip.
struct Voice {
  std::uint64_t id = 0;
  ClipRef clip;
  float position = 0;  ///< In seconds.
  float volume = 1;    ///< From 0 to 1; 0 while muted.
  bool loops = false;
};

/// Everything that is playing in the World at this moment.
std::vector<Voice> CurrentVoices();

/// The speakers. They only follow; nothing that they do reaches the game.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// Called after every frame: a new id starts, and one that is missing has ended.
  virtual void Follow(std::span<const Voice> voices) = 0;
};

}  // namespace engine
