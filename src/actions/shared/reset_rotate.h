#pragma once

#include "core/vocabulary.h"

namespace game {

/// Stands its object upright.
class ResetRotate : public Component {
  void WhenStarted() override { Object().rotation = 0; }
};

}  // namespace game
