// Headings no cataloguer meant: the conversion ends, answers a field with a
// tag, and never cuts a double-byte character in half.
#include <gtest/gtest.h>

#include <random>

#include "subjects_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using subjects_test::CrLfLines;
using subjects_test::Subjects;

// Every lead byte is followed by a trail byte.
bool WholeCharacters(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x81 || c == 0xFF) continue;
    if (i + 1 >= text.size()) return false;
    const unsigned char t = static_cast<unsigned char>(text[i + 1]);
    if (t < 0x40 || t == 0x7F || t == 0xFF) return false;
    ++i;
  }
  return true;
}

void ExpectSoundField(const std::string& field, const std::string& heading) {
  ASSERT_GE(field.size(), 5u) << testing_support::Readable(heading);
  EXPECT_EQ('6', field[0]) << testing_support::Readable(heading);
  EXPECT_TRUE(WholeCharacters(field))
      << testing_support::Readable(heading) << " -> " << testing_support::Readable(field);
}

TEST(SubjectBadInputTest, OddHeadings) {
  Subjects s;
  const struct {
    const char* heading;
    const char* field;
  } cases[] = {
      {"--", "6060 @a@2S"},
      {"------", "6060 @a@2S"},
      {"ーーーー", "6060 @a@2S"},
      {"", "6060 @a@2S"},
      {":", "6060 @a@2S"},
      {"(", "6060 @a@2S"},  // an entry element of a lone "(" loses it
      {")", "6060 @a)@2S"},
      {"((((", "6060 @a(((@2S"},
      {"日本(1990", "6060 @a日本@z1990@2S"},  // the "(" left at the end goes
      {"日本1990)", "6060 @a日本@z1990@2S"},
      {"1990", "6060 @a@z1990@2S"},      // the entry element reduced to nothing
      {"(1990)", "6060 @a@z1990@2S"},
      {"日本--(--)", "6060 @a日本@x(-)@2S"},
      // An absent SHD= is converted like a heading: "_END_" + "__" holds its
      // first "__" at the last "_".
      {"_END_", "6060 @a_END@2S"},
  };
  for (const auto& c : cases) {
    const std::string field = s.Convert("K", c.heading, "_END_", "S");
    EXPECT_GBK_EQ(c.field, field) << testing_support::Readable(c.heading);
  }
}

// Random headings made of the pieces the rules look for, with characters
// whose trail byte is "_", "~", "@", "B" or "|".
TEST(SubjectBadInputTest, RandomHeadingsEndWithWholeCharacters) {
  Subjects s({{"Zone-Y", CrLfLines({"東京", "達"})},
              {"Year-Z", CrLfLines({"江戸時代"})},
              {"Book-J", CrLfLines({"伝記"})},
              {"Write-Format", CrLfLines({"ー\t-", "\x81\x42"})}});
  const std::string tokens[] = {
      "日本", "(", ")", "-", "--", "ー", "ーー", "1990", "B.C.", "B.", "C", " ", ",", ", ",
      "世", "世紀", "皇帝", "時代", "时代", "代目", "ca.", "?", ".", "~", "__", "||", "(家)",
      "(氏)", "Smith", "J.", "R", "１", "　", "達", "魚", "園", "\x81\x42", "\xA6\x7C", "東京",
      "伝記", "江戸時代", "A", "@", ":", "清", "明"};
  std::mt19937 random(20240305);
  std::uniform_int_distribution<size_t> pick(0, std::size(tokens) - 1);
  std::uniform_int_distribution<int> length(0, 14);
  const char* kinds[] = {"A", "B", "K", "H", "G", "D", "_END_", ""};
  for (int n = 0; n < 3000; ++n) {
    std::string heading;
    for (int k = length(random); k > 0; --k) heading += tokens[pick(random)];
    const std::string kind = kinds[n % std::size(kinds)];
    const std::string field = s.Convert(kind, heading, heading, "S");
    ExpectSoundField(field, heading);
    if (HasFailure()) return;
  }
}

// Bytes that are no GBK at all still convert.
TEST(SubjectBadInputTest, InvalidBytes) {
  Subjects s;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int n = 0; n < 2000; ++n) {
    std::string heading;
    for (int k = n % 30; k > 0; --k) heading.push_back(static_cast<char>(byte(random)));
    const std::string field = s.Convert("A", heading, heading, "S");
    ASSERT_GE(field.size(), 5u);
  }
  // A long heading of dashes and parentheses ends too.
  EXPECT_EQ("6060 @a@2S", s.Convert("K", std::string(20000, '-'), "_END_", "S"));
  EXPECT_EQ(0u, s.Convert("K", std::string(5000, '(') + std::string(5000, ')'), "_END_", "S")
                    .rfind("6060 @a", 0));
}

}  // namespace
