/*
 * Bounds JSON text before it is parsed, and its numbers before they are narrowed. ParseUntrusted
 * runs CheckShape's scan first, and ReadFloat and ReadInt share one symmetric limit check.
 */
#include "engine/assets/untrusted_json.h"

#include <cmath>
#include <limits>

#include "engine/base/fault.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;
constexpr std::size_t kMostValues = 1'000'000;
constexpr double kLargestFloat = 1e9;

}  // namespace

void CheckShape(std::string_view text) {
  int depth = 0;
  std::size_t values = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped letter; otherwise an escaped quote would seem to end the string.
      if (letter == '\\') ++at;
    } else if (letter == '[' || letter == '{') {
      if (++depth > kDeepestNesting) throw Fault("the document is nested too deeply");
      ++values;
    } else if (letter == ']' || letter == '}') {
      --depth;
    } else if (letter == ',') {
      // Brackets and commas stand for values: `[1,2,3]` counts 3.
      ++values;
    }
  }
  if (values > kMostValues) throw Fault("the document holds too many values");
}

namespace {

double ReadWithin(const Json& number, double limit) {
  const auto value = number.get<double>();
  // Written as a negation so that NaN, which fails every `<=`, is refused too.
  if (!(std::abs(value) <= limit)) throw Fault("a number is out of range");
  return value;
}

}  // namespace

Json ParseUntrusted(std::string_view text) {
  CheckShape(text);
  return Json::parse(text);
}

float ReadFloat(const Json& number) {
  return static_cast<float>(ReadWithin(number, kLargestFloat));
}

// A fraction is cut off, so 2.9 gives 2.
int ReadInt(const Json& number) {
  return static_cast<int>(ReadWithin(number, std::numeric_limits<int>::max()));
}

}  // namespace engine
