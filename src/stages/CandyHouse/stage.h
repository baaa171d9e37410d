#pragma once

#include "stages/vocabulary.h"

namespace CandyHouse {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace CandyHouse
