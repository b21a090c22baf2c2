// The repeated replacement and the digit test of the subject steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "convert/engine/gbk_search.h"
#include "convert/engine/subjects/subject_text.h"
#include "tests/support/gbk_print.h"

namespace {

using convert::subject_text::ReplaceWhileFound;

// The leftmost occurrence replaced, the search starting again from the
// front, until none is left.
std::string OneAtATime(std::string text, std::string_view pattern, std::string_view replacement) {
  for (size_t hit = convert::gbk::Find(text, pattern); hit != convert::gbk::npos;
       hit = convert::gbk::Find(text, pattern))
    text.replace(hit, pattern.size(), replacement);
  return text;
}

// A text of fewer than longest pieces, each drawn from pieces, as the
// generator state x goes on.
std::string GeneratedText(uint32_t& x, std::span<const std::string_view> pieces,
                          uint32_t longest) {
  std::string text;
  x = x * 1664525u + 1013904223u;
  for (uint32_t n = (x >> 20) % longest; n > 0; --n) {
    x = x * 1664525u + 1013904223u;
    text.append(pieces[(x >> 16) % pieces.size()]);
  }
  return text;
}

TEST(ReplaceWhileFoundTest, OverlappingMarks) {
  const struct {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"a---b", "---", "__", "a__b"},
      {"a----b", "---", "__", "a__-b"},
      {"a------b", "---", "__", "a____b"},
      {"a----b", "--", "__", "a____b"},
      {"a---b", "--", "__", "a__-b"},
      {"-- -- x", "-- ", "--", "----x"},
      {"x -- --", " --", "--", "x----"},
      {"x  -- -- --", " --", "--", "x------"},
      {"a_____b", "____", "__", "a___b"},
      {"a _____", " __", "__", "a_____"},
      {"a   ___", " __", "__", "a___"},
      {"___  b", "__ ", "__", "___b"},
      // "__" behind a lead byte: 0xDF 0x5F is one character, its "_" begins none.
      {"\xDF__ x", "__ ", "__", "\xDF__ x"},
      {"\xDF\xDF__ x", "__ ", "__", "\xDF\xDF__x"},
      // The long-vowel mark 0xA9 0x60 twice.
      {"\xA9\x60\xA9\x60\xA9\x60\xA9\x60", "\xA9\x60\xA9\x60", "__", "____"},
      {"\xA9\xA9\x60\xA9\x60", "\xA9\x60\xA9\x60", "__", "\xA9\xA9\x60\xA9\x60"},
  };
  for (const auto& c : cases) {
    EXPECT_GBK_EQ(c.expected, ReplaceWhileFound(c.text, c.pattern, c.replacement)) << c.text;
    EXPECT_GBK_EQ(c.expected, OneAtATime(c.text, c.pattern, c.replacement)) << c.text;
  }
}

// Texts of dashes, blanks, "_", lead bytes and the long-vowel mark's bytes:
// one pass agrees with one replacement at a time for the subject steps'
// patterns and for patterns whose replacement makes a new occurrence.
TEST(ReplaceWhileFoundTest, AgreesWithOneReplacementAtATime) {
  const std::string_view alphabet[] = {"-",    "-",    " ",    "_",    "_",   "a",
                                       "\xA9", "\x60", "\xDF", "\x81", "\x40"};
  const std::pair<const char*, const char*> patterns[] = {
      {"-- ", "--"},   {" --", "--"},   {"---", "__"}, {"--", "__"},  {"____", "__"},
      {" __", "__"},   {"__ ", "__"},   {"\xA9\x60\xA9\x60", "__"},   {"a-", "-"},
      {"-a", "a"},     {"_-_", "-"},    {"\x81\x40", ""},             {"--", ""}};
  uint32_t x = 9;
  for (int round = 0; round < 4000; ++round) {
    const std::string text = GeneratedText(x, alphabet, 40);
    const auto& [pattern, replacement] = patterns[round % (sizeof patterns / sizeof *patterns)];
    ASSERT_EQ(OneAtATime(text, pattern, replacement), ReplaceWhileFound(text, pattern, replacement))
        << "round " << round << " pattern " << pattern;
  }
}

// Texts of digits and of the bytes the date patterns are made of, lead
// bytes among them: the answer is the one of deleting each pattern in turn
// and asking whether digits alone are left.
TEST(OnlyDigitsWithoutTest, AgreesWithDeletingEachPattern) {
  using convert::subject_text::DeleteEach;
  using convert::subject_text::OnlyDigitsWithout;
  const std::string_view alphabet[] = {"1", "9", ",", " ", "-", ")", "(", "?", "c", "a", ".",
                                       "B", "C", "ー", "世", "紀", "\xA9", "\x60", "\xDF", "x"};
  const auto holdsDigitsOnly = [](const std::string& rest) {
    return rest.find_first_not_of("0123456789") == std::string::npos;
  };
  uint32_t x = 5;
  for (int round = 0; round < 6000; ++round) {
    const std::string text = GeneratedText(x, alphabet, 12);
    // The date patterns of the qualifiers, and sets with a one-byte pattern
    // that can be a trail byte or a longer pattern of one-byte ones.
    switch (round % 4) {
      case 0:
        ASSERT_EQ(holdsDigitsOnly(DeleteEach(text, {"ca.", "B.C.", "世紀", "世", "ー", ",", " ", "-",
                                                    "(", ")", "?"})),
                  OnlyDigitsWithout(text, {"ca.", "B.C.", "世紀", "世", "ー", ",", " ", "-", "(",
                                           ")", "?"}))
            << "round " << round;
        break;
      case 1:
        ASSERT_EQ(holdsDigitsOnly(DeleteEach(text, {"?", "A.D.", "B.C.", "AD", "BC", ",", "，",
                                                    "-", "ー", " "})),
                  OnlyDigitsWithout(text, {"?", "A.D.", "B.C.", "AD", "BC", ",", "，", "-", "ー",
                                           " "}))
            << "round " << round;
        break;
      case 2:
        ASSERT_EQ(holdsDigitsOnly(DeleteEach(text, {"C", "\xDF", ",", "`", " "})),
                  OnlyDigitsWithout(text, {"C", "\xDF", ",", "`", " "}))
            << "round " << round;
        break;
      default:
        ASSERT_EQ(holdsDigitsOnly(DeleteEach(text, {", ", "-", "\xA9\x60"})),
                  OnlyDigitsWithout(text, {", ", "-", "\xA9\x60"}))
            << "round " << round;
        break;
    }
  }
}

}  // namespace
