#pragma once

#include "engine/base/log.h"

namespace fuzz {

/// A damaged file is logged as it is refused; millions of those lines would only slow the run.
inline engine::LogRedirect quietLog{[](engine::LogLevel, std::string_view) {}};

}  // namespace fuzz
