#pragma once

#include "pack/values/value.h"

namespace pack {

class Evaluator;

/// Works out the `name.field` or `(expression)` that follows a dollar sign, starting at `at` in the
/// text and leaving `at` just after it.
Value ReadSubstitution(const Evaluator& evaluator, const Value& text, size_t& at);

}  // namespace pack
