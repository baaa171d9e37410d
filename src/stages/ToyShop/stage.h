#pragma once

#include "stages/vocabulary.h"

namespace ToyShop {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace ToyShop
