#pragma once

#include "stages/vocabulary.h"

namespace RamenShop {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace RamenShop
