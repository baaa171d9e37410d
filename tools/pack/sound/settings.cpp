/*
 * Reads typed values from one YAML map and turns mistakes into a SourceError with file and line.
 * The constructor refuses unknown keys, so a misspelt setting is caught even if nothing reads it.
 * The readers build on each other: Flag uses Choice, which uses Text, and Number uses Numbers.
 * They all report through Fail.
 */
#include "pack/sound/settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/sound/notation.h"
#include "pack/source_error.h"

namespace pack {

SoundSettings::SoundSettings(std::string file, const YAML::Node& map,
                             const std::vector<std::string>& keys)
    : file(std::move(file)), map(map) {
  // The parameter `file` has been moved from by now, so the message needs the member.
  if (!map.IsMap()) {
    throw SourceError(this->file, map.Mark().line + 1,
                      fmt::format("expected a map of {}", fmt::join(keys, ", ")));
  }
  for (const auto& entry : map) {
    const std::string key = entry.first.Scalar();
    if (std::ranges::count(keys, key) == 0) {
      Fail(key, fmt::format("unknown setting '{}'{}", key, DidYouMean(key, keys)));
    }
  }
}

std::string SoundSettings::Text(const std::string& key) const {
  // The map is const here, so looking up an absent key does not add it.
  if (!Has(key)) Fail(key, fmt::format("'{}' is missing", key));
  if (!map[key].IsScalar()) Fail(key, fmt::format("'{}' takes a text", key));
  return map[key].Scalar();
}

bool SoundSettings::Flag(const std::string& key) const {
  // The index of "true" is 1. Other spellings such as "yes" are refused, and an absent key means
  // false.
  return Has(key) && Choice(key, {"false", "true"}) == 1;
}

float SoundSettings::Number(const std::string& key, Range range, float otherwise) const {
  const std::vector<float> numbers = Numbers(key, range);
  if (numbers.size() > 1) Fail(key, fmt::format("'{}' takes one number", key));
  // An empty list also gives the default, which is not checked against the range.
  return numbers.empty() ? otherwise : numbers.front();
}

std::vector<float> SoundSettings::Numbers(const std::string& key, Range range) const {
  if (!Has(key)) return {};
  const auto read = [&](const YAML::Node& value) {
    const std::optional<int> note = KeyOfNote(value.Scalar());
    // Text that is no number becomes range.low - 1 and so fails the range check. That check is
    // written as a negation so that NaN, which compares false with everything, is refused too.
    // "A4" reads as 440 and must lie in the range like any number.
    const float number = note ? HertzOfKey(*note) : value.as<float>(range.low - 1);
    if (!(number >= range.low && number <= range.high)) {
      Fail(key, fmt::format("'{}' takes numbers from {} to {}, not '{}'", key, range.low,
                            range.high, value.Scalar()));
    }
    return number;
  };
  if (!map[key].IsSequence()) return {read(map[key])};
  std::vector<float> numbers;
  for (const YAML::Node& value : map[key]) numbers.push_back(read(value));
  return numbers;
}

int SoundSettings::Choice(const std::string& key, const std::vector<std::string>& names) const {
  const std::string name = Text(key);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    Fail(key, fmt::format("unknown {} '{}'{}", key, name, DidYouMean(name, names)));
  }
  return static_cast<int>(found - names.begin());
}

std::vector<SoundSettings> SoundSettings::List(const std::string& key,
                                               const std::vector<std::string>& keys) const {
  if (!Has(key)) return {};
  if (!map[key].IsSequence()) Fail(key, fmt::format("'{}' takes a list", key));
  std::vector<SoundSettings> list;
  // Constructing an entry checks that it is a map with known keys, so the whole list is checked
  // before any of it is used.
  for (const YAML::Node& entry : map[key]) list.emplace_back(file, entry, keys);
  return list;
}

void SoundSettings::Fail(const std::string& key, const std::string& message) const {
  // YAML marks count lines from 0. An absent key has no line of its own, so the map's line is
  // given.
  throw SourceError(file, (Has(key) ? map[key] : map).Mark().line + 1, message);
}

}  // namespace pack
