#include "platform/text/gbk.h"

#include <gtest/gtest.h>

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

}  // namespace
