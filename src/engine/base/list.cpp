/*
 * Builds the Fault that List throws for a bad index.
 */
#include "engine/base/list.h"

#include <fmt/core.h>

#include "engine/base/fault.h"

namespace engine {

void ThrowPastEnd(std::size_t index, std::size_t size) {
  // The signed cast prints an index of -1 as -1 instead of a huge number.
  throw Fault(fmt::format("no entry {} in a list of {}", static_cast<std::ptrdiff_t>(index), size));
}

}  // namespace engine
