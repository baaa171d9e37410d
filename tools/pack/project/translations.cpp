/*
 * Walks through a YAML tree and notes incomplete translations, going on after each so that one
 * pass finds them all.
 */
#include "pack/project/translations.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {

bool IsTranslated(const Value& value) {
  // One language is enough to make a map a translated text; the languages it lacks are then
  // mistakes.
  return std::ranges::any_of(kLanguages, [&](const char* language) { return value.Has(language); });
}

void CheckTranslations(const Value& yaml, Problems& problems) {
  if (yaml.IsList()) {
    for (const Value& item : yaml.Items()) CheckTranslations(item, problems);
  } else if (IsTranslated(yaml)) {
    for (const char* language : kLanguages) {
      if (!yaml[language].IsText())
        problems.Add(yaml.Error(fmt::format("this text lacks '{}'", language)));
    }
    for (const Entry& entry : yaml.Entries()) {
      // Within braces, an unquoted Hello, world ends at the comma and leaves world behind as a
      // key, which is caught here.
      if (std::ranges::count(kLanguages, entry.Name()) > 0) continue;
      problems.Add(entry.key.Error(
          fmt::format("'{}' is no language; quote a text that holds a comma", entry.Name())));
    }
  } else if (yaml.IsMap()) {
    for (const Entry& entry : yaml.Entries()) CheckTranslations(entry.value, problems);
  }
}

}  // namespace pack
