#pragma once

#include "stages/vocabulary.h"

namespace Camp {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace Camp
