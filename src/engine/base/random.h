#pragma once

#include <cstdint>

namespace engine {

/// A small generator whose numbers depend on the seed alone, on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) / (1 << 24);
  }

  /// From 0 up to but not including `count`, which must be positive.
  int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

 private:
  std::uint64_t state;
};

}  // namespace engine
