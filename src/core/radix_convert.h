#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers in the bases 3 to 36 that the standard library leaves aside, which is how a puzzle
/// writes more than ten positions in one character. Throws std::invalid_argument for a wrong base
/// or no text, std::out_of_range for a wrong digit and std::overflow_error for a number too large.
namespace game::RadixConvert {

/// A whole number of up to 96 bits.
__extension__ using Decimal = unsigned __int128;

std::int16_t ToInt16(std::string_view text, int radix);
std::uint16_t ToUInt16(std::string_view text, int radix);
std::int32_t ToInt32(std::string_view text, int radix);
std::uint32_t ToUInt32(std::string_view text, int radix);
std::int64_t ToInt64(std::string_view text, int radix);
std::uint64_t ToUInt64(std::string_view text, int radix);
Decimal ToDecimal(std::string_view text, int radix);

std::string ToString(Decimal number, int radix, bool uppercase);
/// A negative number is written as its 64-bit pattern.
template <std::signed_integral Number>
std::string ToString(Number number, int radix, bool uppercase) {
  return ToString(Decimal{static_cast<std::uint64_t>(number)}, radix, uppercase);
}

/// The digit for 0 to 35.
char ToChar(int number, bool uppercase);
/// The same without the check.
char GetNumberFromDigit(int digit, bool uppercase);
/// A digit's value, or -1.
int GetDigitFromNumber(char number);

}  // namespace game::RadixConvert
