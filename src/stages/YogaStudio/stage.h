#pragma once

#include "stages/vocabulary.h"

namespace YogaStudio {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace YogaStudio
