#pragma once

#include "stages/vocabulary.h"

namespace SantaHouse {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace SantaHouse
