#pragma once

#include "stages/vocabulary.h"

namespace School {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace School
