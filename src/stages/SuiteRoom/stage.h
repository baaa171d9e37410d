#pragma once

#include "stages/vocabulary.h"

namespace SuiteRoom {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace SuiteRoom
