#pragma once

#include "stages/vocabulary.h"

namespace TwentyTwentyfive {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace TwentyTwentyfive
