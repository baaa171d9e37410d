#pragma once

#include "stages/vocabulary.h"

namespace Station {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace Station
