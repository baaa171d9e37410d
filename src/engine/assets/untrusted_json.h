#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

/// Faults on a document that is nested too deeply or holds too many values to be one of ours.
/// Looks at the text alone, in one pass, so that nothing is built from a document that is refused.
void CheckShape(std::string_view text);
/// Checks the shape first.
Json ParseUntrusted(std::string_view text);

/// These fault on a number that the type cannot hold.
float ReadFloat(const Json& number);
int ReadInt(const Json& number);

template <std::size_t N>
std::array<float, N> ReadFloats(const Json& list) {
  std::array<float, N> numbers;
  for (std::size_t i = 0; i < N; ++i) numbers[i] = ReadFloat(list.at(i));
  return numbers;
}

}  // namespace engine
