#pragma once

#include "stages/vocabulary.h"

namespace Tsukimi {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace Tsukimi
