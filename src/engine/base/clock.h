#pragma once

#include <cstdint>

namespace engine {

/// Times this close together are the same instant, so that sums of float durations land on time.
inline constexpr double kInstant = 1e-5;

/// Game time, which moves only when a frame is stepped.
struct Clock {
  std::int64_t frame = 0;
  float scale = 1;

  /// This frame's length and the time since the app started, scaled and unscaled.
  float delta = 0;
  double time = 0;
  float realDelta = 0;
  double realTime = 0;

  void Advance(float seconds) {
    ++frame;
    time += delta = seconds * scale;
    realTime += realDelta = seconds;
  }
};

}  // namespace engine
