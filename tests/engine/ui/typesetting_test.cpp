/*
 * Checks how text is read into letters and set into lines in a box, using a font whose characters
 * are all one em square. Positions and widths can therefore be worked out by counting characters.
 * Most checks go through Set, which reads plain text and typesets it, and Lines, which turns the
 * result back into a comparable string.
 */
#include "engine/ui/typesetting.h"

#include <gtest/gtest.h>

#include "square_font.h"

namespace engine {
namespace {

// At the default size of 10, each character is 10 units wide, so a box 50 wide holds five.
SetText Set(std::string_view text, Vec2 box, TypeStyle style = {.size = 10, .lineHeight = 1}) {
  SquareFont font;
  return Typeset(ReadPlain(text), style, {{}, box}, font);
}

/// Without blanks, and with a bar between the lines.
std::u32string Lines(const SetText& set) {
  std::u32string lines;
  for (std::size_t i = 0; i < set.letters.size(); ++i) {
    if (i > 0 && set.letters[i].pen.y != set.letters[i - 1].pen.y) lines += U'|';
    lines += set.letters[i].letter.character;
  }
  return lines;
}

// Widths count characters. In the fourth-last Japanese and Chinese cases and their neighbours, a
// full stop may not start a line, so ん goes down with it; an opening bracket may not end one; and
// 120 stays whole. At width 0 each line still takes one letter.
TEST(Typesetting, BreaksLinesAsEachLanguageDoes) {
  const struct {
    const char* text;
    int width;
    std::u32string lines;
  } cases[] = {
      {"use two coins", 7, U"usetwo|coins"},
      {"a mini-game", 8, U"amini-|game"},
      {"one\ntwo", 20, U"one|two"},
      {"unbreakable", 5, U"unbre|akabl|e"},
      {"ヒントを見ませんか", 4, U"ヒントを|見ません|か"},
      {"見ません。はい", 4, U"見ませ|ん。はい"},
      {"これは「鍵」だ", 4, U"これは|「鍵」だ"},
      {"拥有120枚硬币", 4, U"拥有|120枚|硬币"},
      {"코인 보유 중입니다", 7, U"코인보유|중입니다"},
      {"ab", 0, U"a|b"},
      {"", 5, U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Lines(Set(c.text, {static_cast<float>(c.width) * 10, 100})), c.lines) << c.text;
  }
}

// "abc" is 30 wide without its blank, leaving 20 of 50: x is 0, 10 or 20. Two lines are 20 tall
// and the baseline lies 8 below the top, so alignment 1 gives 100 - 8 = 92.
TEST(Typesetting, AlignsEachLineWithoutItsTrailingBlank) {
  const struct {
    Vec2 alignment, firstPen;
  } cases[] = {{{0, 1}, {0, 92}}, {{0.5f, 0.5f}, {10, 52}}, {{1, 0}, {20, 12}}};
  for (const auto& c : cases) {
    const auto set =
        Set("abc defg", {50, 100}, {.size = 10, .lineHeight = 1, .alignment = c.alignment});
    EXPECT_FLOAT_EQ(set.letters[0].pen.x, c.firstPen.x);
    EXPECT_FLOAT_EQ(set.letters[0].pen.y, c.firstPen.y);
  }
}

TEST(Typesetting, ShrinksUntilItFitsWithoutSplittingAWord) {
  const TypeStyle style{.size = 40, .smallestSize = 8, .lineHeight = 1};
  EXPECT_EQ(Set("ok", {100, 100}, style).size, 40);

  const auto shrunk = Set("Notifications", {130, 100}, style);
  EXPECT_EQ(Lines(shrunk), U"Notifications");
  EXPECT_NEAR(shrunk.size, 10, 0.5f);

  EXPECT_EQ(Set("far too long for it", {10, 10}, style).size, 8);
}

// The eleven letters are a, b, c and d, three for the unknown tag and four for the closing tag
// that has nothing to close.
TEST(Letters, TagsNestAndUnknownOnesAreShown) {
  const auto letters =
      ReadTagged("<color=#ff000080>a<b><color=white>b</color>c</b></color>d<i></b>");
  ASSERT_EQ(letters.size(), 11u);
  const Color red{1, 0, 0, 128.f / 255};
  EXPECT_TRUE(!letters[0].bold && letters[0].color == red);
  EXPECT_TRUE(letters[1].bold && letters[1].color == kWhite);
  EXPECT_TRUE(letters[2].bold && letters[2].color == red);
  EXPECT_TRUE(!letters[3].bold && !letters[3].color);
  EXPECT_EQ(ReadPlain("<b>").size(), 3u);
}

TEST(Letters, BrokenBytesCostOnlyThemselves) {
  EXPECT_EQ(Lines(Set("\xE3\x81z\x80y\xF0", {100, 100})), U"\uFFFDz\uFFFDy\uFFFD");
}

}  // namespace
}  // namespace engine
