#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include "platform/text/gbk_chars.h"

namespace {

TEST(Gbk, RoundTripAndSubstitution) {
  std::string gbk = "系统异常 MAIN-019";   // compiled to GBK
  std::string utf8 = text::GbkToUtf8(gbk);
  EXPECT_EQ("\xE7\xB3\xBB\xE7\xBB\x9F\xE5\xBC\x82\xE5\xB8\xB8 MAIN-019", utf8);
  EXPECT_EQ(gbk, text::Utf8ToGbk(utf8));
  // One bad byte costs one character, not the whole text.
  std::string bad = "a\xFF" "b";
  EXPECT_EQ("a\xEF\xBF\xBD" "b", text::GbkToUtf8(bad));
  EXPECT_EQ("ab\xEF\xBF\xBD", text::GbkToUtf8("ab\xB0"));   // lone lead byte at the end
  // A character with no GBK form is refused, or replaced in the lossy form.
  EXPECT_FALSE(text::Utf8ToGbk("x\xF0\x9F\x98\x80").has_value());
  EXPECT_EQ("x?", text::Utf8ToGbkLossy("x\xF0\x9F\x98\x80"));
}

// Texts where a lone byte of the 0x80-0xFF range stands beside others: each
// walk (counting, cutting, the conversion for the display) sees the same
// characters in them.
const char* const kOddTexts[] = {
    "ab\x81\tcd", "ab\x80" "Acd", "ab\xB0\x7F" "cd", "a\xFF\xB0\xA1", "\xB0\xA1\xD5\\", "x\xB0",
};

TEST(GbkChars, CountingAndCuttingWalkTheSameCharacters) {
  struct Case {
    const char* text;
    size_t bytes;
    size_t characters;   // that begin in the first bytes
    const char* fits;    // the longest start within bytes
  } cases[] = {
      {"ab\x81\tcd", 3, 3, "ab\x81"},
      {"ab\x81\tcd", 4, 4, "ab\x81\t"},
      {"ab\x80" "Acd", 3, 3, "ab\x80"},
      {"ab\xB0\x7F" "cd", 3, 3, "ab\xB0"},
      {"ab\xB0\xA1" "cd", 3, 3, "ab"},   // the character cut in two counts, and is not kept
      {"ab\xB0\xA1" "cd", 4, 3, "ab\xB0\xA1"},
      {"a\xFF\xB0\xA1", 3, 3, "a\xFF"},
      {"x\xB0", 2, 2, "x\xB0"},
      {"abc", 9, 3, "abc"},
      {"abc", 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.characters, text::CharactersIn(c.text, c.bytes)) << text::NameControlBytes(c.text, false);
    EXPECT_EQ(c.fits, text::FitBytes(c.text, c.bytes)) << text::NameControlBytes(c.text, false);
  }
}

// The desktop maps the model's byte positions to the toolkit's characters by
// counting; the count must be what the conversion makes of the text.
TEST(GbkChars, TheDisplayHasAsManyCharactersAsTheWalkCounts) {
  for (const char* odd : kOddTexts) {
    const std::string utf8 = text::GbkToUtf8(odd);
    size_t codePoints = 0;
    for (unsigned char c : utf8) codePoints += (c & 0xC0) != 0x80;
    EXPECT_EQ(text::CharactersIn(odd, std::string_view(odd).size()), codePoints) << text::NameControlBytes(odd, false);
  }
}

}  // namespace
