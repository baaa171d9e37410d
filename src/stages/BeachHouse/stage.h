#pragma once

#include "stages/vocabulary.h"

namespace BeachHouse {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace BeachHouse
