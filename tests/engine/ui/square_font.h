#pragma once

#include "engine/ui/font.h"

namespace engine {

/// Every character is one em wide and one em tall, so that tests can count in characters.
class SquareFont final : public FontMetrics {
 public:
  float Advance(Font, char32_t) override { return 1; }
  LineExtent Extent(Font) override { return {0.8f, 0.2f}; }
};

}  // namespace engine
