/*
 * Converts whole numbers to and from text in the less common bases. Each parser goes through Read
 * with the largest value its type can hold, and each ToString ends in the loop that takes a
 * Decimal apart digit by digit. Both directions share CheckRadix and report bad input by throwing.
 */
#include "core/radix_convert.h"

#include <limits>
#include <stdexcept>

namespace game::RadixConvert {
namespace {

constexpr int kHighestRadix = 36;
constexpr Decimal kLargestDecimal = (Decimal{1} << 96) - 1;

// The four standard bases are refused first, so base 2 gets their message and not the one about
// the range.
void CheckRadix(int radix) {
  if (radix == 2 || radix == 8 || radix == 10 || radix == 16) {
    throw std::invalid_argument("2、8、10、16進数には標準の変換を使ってください。");
  }
  if (radix < 3 || radix > kHighestRadix) {
    throw std::invalid_argument("3～36進数にしか対応していません。");
  }
}

Decimal Read(std::string_view text, int radix, Decimal largest) {
  if (text.empty()) throw std::invalid_argument("数値文字列が指定されていません。");
  CheckRadix(radix);

  Decimal value = 0;
  for (const char character : text) {
    const int digit = GetDigitFromNumber(character);
    // A sign, a space or a point has the digit value -1 and is refused here, so no negative text
    // can be read.
    if (digit < 0 || digit >= radix) throw std::out_of_range("数値が範囲外です。");
    value = value * radix + digit;
    // Tested after each digit, so the value entering the next step is below 2^96. Times 36 plus 35
    // it stays below 2^102, and the 128-bit type cannot wrap before the test.
    if (value > largest) throw std::overflow_error("数値が最大値を超えました。");
  }
  return value;
}

template <class Number>
Number ReadAs(std::string_view text, int radix) {
  // The cast loses nothing, as Read has already refused whatever exceeds the type's maximum.
  return static_cast<Number>(Read(text, radix, std::numeric_limits<Number>::max()));
}

}  // namespace

std::int16_t ToInt16(std::string_view text, int radix) { return ReadAs<std::int16_t>(text, radix); }
std::uint16_t ToUInt16(std::string_view text, int radix) {
  return ReadAs<std::uint16_t>(text, radix);
}
std::int32_t ToInt32(std::string_view text, int radix) { return ReadAs<std::int32_t>(text, radix); }
std::uint32_t ToUInt32(std::string_view text, int radix) {
  return ReadAs<std::uint32_t>(text, radix);
}
std::int64_t ToInt64(std::string_view text, int radix) { return ReadAs<std::int64_t>(text, radix); }
std::uint64_t ToUInt64(std::string_view text, int radix) {
  return ReadAs<std::uint64_t>(text, radix);
}
Decimal ToDecimal(std::string_view text, int radix) { return Read(text, radix, kLargestDecimal); }

std::string ToString(Decimal number, int radix, bool uppercase) {
  CheckRadix(radix);
  std::string text;
  // The lowest digit comes first, so each one goes in front: 100 in base 36 gives 28, \"s\", then
  // 2, making \"2s\". The test at the end lets 0 yield \"0\".
  do {
    text.insert(text.begin(), GetNumberFromDigit(static_cast<int>(number % radix), uppercase));
    number /= radix;
  } while (number > 0);
  return text;
}

char ToChar(int number, bool uppercase) {
  if (number < 0 || number >= kHighestRadix)
    throw std::out_of_range("0〜35の範囲で指定してください。");
  return GetNumberFromDigit(number, uppercase);
}

char GetNumberFromDigit(int digit, bool uppercase) {
  return static_cast<char>(digit < 10 ? '0' + digit : (uppercase ? 'A' : 'a') + digit - 10);
}

int GetDigitFromNumber(char number) {
  if (number >= '0' && number <= '9') return number - '0';
  if (number >= 'A' && number <= 'Z') return number - 'A' + 10;
  if (number >= 'a' && number <= 'z') return number - 'a' + 10;
  return -1;
}

}  // namespace game::RadixConvert
