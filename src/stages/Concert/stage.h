#pragma once

#include "stages/vocabulary.h"

namespace Concert {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace Concert
