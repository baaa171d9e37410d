/*
 * Lists the Statics that hold a value, in order of first use, so that they can be emptied from the
 * back.
 */
#include "engine/base/static.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::pair<void*, void (*)(void*)>>& StaticsInUse() {
  static std::vector<std::pair<void*, void (*)(void*)>> inUse;
  return inUse;
}

}  // namespace

void detail::ResetLater(void* variable, void (*reset)(void*)) {
  StaticsInUse().emplace_back(variable, reset);
}

void ResetStatics() {
  while (!StaticsInUse().empty()) {
    const auto [variable, reset] = StaticsInUse().back();
    // Removed before its reset runs: a destructor may use another Static, which then joins the
    // list and is reset in turn.
    StaticsInUse().pop_back();
    reset(variable);
  }
}

}  // namespace engine
