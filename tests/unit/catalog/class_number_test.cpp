// The form check of a class number: the first failed test decides.
#include <gtest/gtest.h>

#include "catalog/class_number.h"
#include "tests/support/gbk_print.h"

namespace {

TEST(CheckClassNumber, Cases) {
  const std::string shortText = "]690字段分类号太短", first = "]690字段分类号首字母可能有错",
                    tClass = "]690字段分类号T类字母可能有错", mark = "]690字段分类号分段标志可能有错",
                    innerMark = "]690字段分类号中的分段标志可能错", other = "]690字段分类号中的字符可能有错";
  struct Case {
    std::string number;
    std::string reason;   // empty: passes
  } cases[] = {
      {"TP311.13", ""},
      {"TP311-13", mark},
      {"TA1", tClass},
      {"L1", first},
      {"I247.5", ""},
      {"I24.7", innerMark},
      {"D9-1234", mark},      // the count restarts at "-"
      {"D9-123", ""},
      {"K825.6", ""},
      {"I247", ""},           // may end right after three digits
      {"I", shortText},
      {"", shortText},
      {"W1", first},
      {"Y1", first},
      {"M1", first},
      {"TZ", tClass},
      {"TP", ""},
      {"Ta", tClass},
      {"I2a", other},
      {"I24 7", other},
      {"I\xD6\xD0", other},                 // a two-byte character after the letter
      {"\xD6\xD0" "1", first},              // a two-byte character first
      {"I123.456.789", ""},
      {"I123456", mark},
      {"I1234", mark},
      {std::string("I1\0" "2", 4), other},  // any byte
      {"T\xFF", tClass},
  };
  for (const auto& c : cases) {
    std::string expected = c.reason.empty() ? "" : "◆[" + c.number + c.reason;
    EXPECT_GBK_EQ(expected, catalog::CheckClassNumber(c.number)) << c.number;
  }
}

// Each letter of A to Z as the first letter: 22 main classes open, L, M, W
// and Y not (T with a letter of its own class behind it).
TEST(CheckClassNumber, EveryFirstLetter) {
  const std::string refused = "]690字段分类号首字母可能有错";
  const std::pair<char, bool> letters[] = {
      {'A', true}, {'B', true}, {'C', true},  {'D', true}, {'E', true},  {'F', true}, {'G', true},
      {'H', true}, {'I', true}, {'J', true},  {'K', true}, {'L', false}, {'M', false}, {'N', true},
      {'O', true}, {'P', true}, {'Q', true},  {'R', true}, {'S', true},  {'T', true}, {'U', true},
      {'V', true}, {'W', false}, {'X', true}, {'Y', false}, {'Z', true},
  };
  for (const auto& [letter, open] : letters) {
    std::string number = std::string(1, letter) + (letter == 'T' ? "P311" : "311");
    std::string expected = open ? "" : "◆[" + number + refused;
    EXPECT_GBK_EQ(expected, catalog::CheckClassNumber(number)) << number;
  }
}

}  // namespace
