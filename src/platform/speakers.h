#pragma once

#include <memory>

#include "engine/audio/sound_output.h"

namespace platform {

/// The sound device. It is opened for the first sound, and clips are decoded, on a thread of its
/// own, so that no frame waits. Without a device the game is silent.
class Speakers final : public engine::SoundOutput {
 public:
  Speakers();
  ~Speakers() override;

  void Follow(std::span<const engine::Voice> voices) override;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace platform
