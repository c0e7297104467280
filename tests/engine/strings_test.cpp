/*
 * Checks text formatting, letters, number parsing and enumeration names at their edges, where
 * input is incomplete, invalid or out of range.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include "engine/base/enum.h"

namespace palvoro {
namespace {

// Sun is 0 and Hail 6, so 3 falls in the gap and is printed as a number.
NAMED_ENUM(Weather, Unknown = -1, Sun, Snow = 5, Hail);

TEST(StringsTest, FormatFillsWhatItCanAndLeavesTheRest) {
  EXPECT_EQ(Format("{1} {0:D3} {2:N0}", 7, "x", 1234567), "x 007 1,234,567");
  EXPECT_EQ(Format("{3} {x} %s {", 1), "{3} {x} %s {");
  // Text that was filled in is not searched for places again.
  EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(StringsTest, ALetterIsACodePoint) {
  EXPECT_EQ(LetterCount("é한a"), 3);
  EXPECT_EQ(ToUpper("crème"), "CRÈME");
  // A byte that is not UTF-8 becomes one replacement letter.
  EXPECT_EQ(ToLetters("a\xFFz"), U"a\uFFFDz");
}

TEST(StringsTest, OnlyWholeNumbersInRangeParse) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseDouble("nan"));
}

TEST(StringsTest, AnEnumerationKnowsItsNames) {
  EXPECT_EQ(EnumName(Weather::Hail), "Hail");
  EXPECT_EQ(EnumName(static_cast<Weather>(3)), "3");
  EXPECT_EQ(ParseEnum<Weather>("Sun"), Weather::Sun);
}

}  // namespace
}  // namespace palvoro
