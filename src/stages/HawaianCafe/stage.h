#pragma once

#include "stages/vocabulary.h"

namespace HawaianCafe {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace HawaianCafe
