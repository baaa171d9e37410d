#pragma once

#include "stages/vocabulary.h"

namespace PublicBath {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace PublicBath
