/*
 * Pins down the conversion between numbers and text in unusual bases, with the limits of each
 * integer type and the exceptions for bad input.
 */
#include "core/radix_convert.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game::RadixConvert {
namespace {

TEST(Radix, ReadsEitherCaseAndWritesTheOneAskedFor) {
  EXPECT_EQ(ToInt32("z", 36), 35);
  EXPECT_EQ(ToInt32("ZIK0ZJ", 36), 2147483647);
  EXPECT_EQ(ToString(0, 5, true), "0");
  EXPECT_EQ(ToString(71u, 36, false), "1z");
  // Negative numbers are written as their 64-bit two's complement, so -1 has the digits of
  // UINT64_MAX.
  EXPECT_EQ(ToString(-1, 36, true), "3W5E11264SGSF");
  EXPECT_EQ(ToChar(10, true), 'A');
}

TEST(Radix, NoticesAnOverflowInTheLastDigit) {
  EXPECT_EQ(ToUInt64("3W5E11264SGSF", 36), UINT64_MAX);
  EXPECT_THROW(ToUInt64("3W5E11264SGSG", 36), std::overflow_error);
  EXPECT_THROW(ToInt32("ZIK0ZK", 36), std::overflow_error);
  // Decimal holds 96 bits, so 2 to the power of 96 is one too many.
  EXPECT_THROW(ToDecimal(ToString(Decimal{1} << 96, 36, true), 36), std::overflow_error);
}

TEST(Radix, RefusesWrongBasesAndDigits) {
  // The common bases are refused just like the impossible 1 and 37.
  for (const int radix : {1, 2, 8, 10, 16, 37}) {
    EXPECT_THROW(ToInt32("1", radix), std::invalid_argument) << radix;
  }
  EXPECT_THROW(ToInt32("", 36), std::invalid_argument);
  EXPECT_THROW(ToInt32("9", 9), std::out_of_range);
  EXPECT_THROW(ToInt32("-1", 36), std::out_of_range);
  EXPECT_THROW(ToChar(36, true), std::out_of_range);
}

}  // namespace
}  // namespace game::RadixConvert
