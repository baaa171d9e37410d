#pragma once

#include "stages/vocabulary.h"

namespace Office {

using namespace game;

inline void Register(Registry& /*registry*/) {}

}  // namespace Office
