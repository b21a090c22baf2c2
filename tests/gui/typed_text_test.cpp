// The rules an edit applies to what the user types, without a display.
#include <gtest/gtest.h>

#include "platform/ui/control.h"
#include "platform/ui/wx/typed_text.h"
#include "platform/ui/wx/widgets.h"
#include "tests/support/gbk_print.h"

namespace {

using ui::wxb::CheckTyped;
using ui::wxb::Refusal;

struct Case {
  const char8_t* typed;
  uint32_t style;
  // The greatest length in GBK bytes; 0 sets no limit, as the first case shows.
  int limit;
  Refusal refusal;
};

TEST(TypedText, RulesOfTheEdit) {
  const Case cases[] = {
      {u8"红楼梦", 0, 0, Refusal::None},
      {u8"红楼梦", 0, 6, Refusal::None},            // 6 bytes of GBK
      {u8"红楼梦", 0, 5, Refusal::TooLong},
      {u8"abc", 0, 3, Refusal::None},
      {u8"abcd", 0, 3, Refusal::TooLong},
      {u8"\U0001F600", 0, 0, Refusal::NoGbkForm},   // an emoji has no GBK form
      {u8"한글", 0, 0, Refusal::NoGbkForm},
      {u8"2024", ui::kDigitsOnly, 4, Refusal::None},
      {u8"20a4", ui::kDigitsOnly, 0, Refusal::NotDigits},
      {u8"２０", ui::kDigitsOnly, 0, Refusal::NotDigits},  // full-width digits are not digits
      {u8"", ui::kDigitsOnly, 4, Refusal::None},
  };
  for (const auto& c : cases) {
    const char* utf8 = reinterpret_cast<const char*>(c.typed);
    SCOPED_TRACE(utf8);
    // The rules need only the text, the style bits and the limit, so they can be tested without a
    // window.
    auto typed = CheckTyped(utf8, c.style, c.limit);
    // Compared as integers so that a failure prints readable values for the enumeration.
    EXPECT_EQ(static_cast<int>(c.refusal), static_cast<int>(typed.refusal));
    // The converted text is only compared for accepted input; a refused case fixes nothing about
    // it.
    if (c.refusal == Refusal::None) {
      EXPECT_GBK_EQ(testing_support::Gbk(utf8), typed.gbk);
    }
  }
}

TEST(TypedText, TipMarkUpIsRemoved) {
  EXPECT_EQ("题名：正题名", ui::wxb::PlainTip("<b>题名</b>：正题名"));
  EXPECT_EQ("", ui::wxb::PlainTip("<br>"));
}

TEST(TypedText, EveryLineEndOfABoxIsOneBreak) {
  EXPECT_EQ("a\nb\nc\nd", ui::wxb::BoxLineBreaks("a\r\nb\nc\rd"));
  EXPECT_EQ("记录已正确保存入临时库\n记录号为: 1\n", ui::wxb::BoxLineBreaks("记录已正确保存入临时库\r记录号为: 1\r\n"));
  // Read as CR LF, CR, CR LF: a pair counts once and the lone CR counts too, giving three breaks.
  EXPECT_EQ("\n\n\n", ui::wxb::BoxLineBreaks("\r\n\r\r\n"));
  // In this order the two bytes are not a pair, so each is a break of its own.
  EXPECT_EQ("\n\n", ui::wxb::BoxLineBreaks("\n\r"));
}

}  // namespace
