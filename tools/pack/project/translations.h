#pragma once

#include <array>

#include "pack/problems.h"
#include "pack/values/value.h"

namespace pack {

inline constexpr std::array<const char*, 5> kLanguages = {"jp", "en", "ko", "cn", "tw"};

/// Whether this is a text by language, complete or not.
bool IsTranslated(const Value& value);

/// Notes every such text in a file that lacks a language or has a stray key.
void CheckTranslations(const Value& yaml, Problems& problems);

}  // namespace pack
