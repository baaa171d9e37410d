#pragma once

#include "stages/vocabulary.h"

namespace SteakHouse {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace SteakHouse
