// The tooltip mark-up read into lines of bold and coloured runs and rules.
#include "platform/ui/wx/tip_markup.h"

#include <gtest/gtest.h>

namespace {

using ui::wxb::ParseTipMarkup;
using ui::wxb::TipLine;
using ui::wxb::TipRun;

// The hr tag takes the colour of the ct around it and stands as a line of its own without runs.
// Four br tags give five lines, so the br after a rule ends that rule's line and adds no empty
// one.
TEST(TipMarkup, TheProgramsTipIsATitleRulesAndNumberedLines) {
  auto lines = ParseTipMarkup(
      "<b><ct=0x0000FF>“书目/责任者”选择标签</b><br><ct=0x00AA00><hr=100%></ct><br>1. "
      "检中书目记录详细信息。<br><ct=0x00AA00><hr=100%></ct><br>2. 本书目相关责任者规范信息。");
  std::vector<TipLine> expected = {
      TipLine{false, ui::kDefaultColour, {TipRun{"“书目/责任者”选择标签", true, 0x0000FF}}},
      TipLine{true, 0x00AA00, {}},
      TipLine{false, ui::kDefaultColour, {TipRun{"1. 检中书目记录详细信息。", false, ui::kDefaultColour}}},
      TipLine{true, 0x00AA00, {}},
      TipLine{false, ui::kDefaultColour, {TipRun{"2. 本书目相关责任者规范信息。", false, ui::kDefaultColour}}},
  };
  EXPECT_EQ(expected, lines);
}

// A run ends where bold or colour changes, not where a tag stands: the dropped i tag leaves 丙 and
// 丁 in one run.
TEST(TipMarkup, RunsSplitWhereBoldOrColourChangeAndUnknownTagsAreDropped) {
  auto lines = ParseTipMarkup("甲<b>乙</b><ct=0x112233>丙<i>丁</ct>戊");
  ASSERT_EQ(1u, lines.size());
  std::vector<TipRun> expected = {{"甲", false, ui::kDefaultColour},
                                  {"乙", true, ui::kDefaultColour},
                                  {"丙丁", false, 0x112233},
                                  {"戊", false, ui::kDefaultColour}};
  EXPECT_EQ(expected, lines[0].runs);
}

TEST(TipMarkup, PlainTextAndAnUnclosedTagStayTextAndALoneLeadByteHidesNoTag) {
  EXPECT_EQ("a < b", ParseTipMarkup("a < b")[0].runs[0].text);
  // No trail byte is below 0x40: 0x8F before '<' is a character of its own,
  // and the tag after it counts.
  std::vector<TipRun> odd = {{"\x8F", false, ui::kDefaultColour}, {"x", true, ui::kDefaultColour}};
  EXPECT_EQ(odd, ParseTipMarkup("\x8F<b>x")[0].runs);
  // 0x5C can be a GBK trail byte, so the backslash belongs to 0xD5 and both bytes stay together.
  EXPECT_EQ("\xD5\\", ParseTipMarkup("\xD5\\")[0].runs[0].text);
  // Empty input still gives one line, so element 0 exists, though without runs.
  ASSERT_EQ(1u, ParseTipMarkup("").size());
  EXPECT_TRUE(ParseTipMarkup("")[0].runs.empty());
  // A br at the very end opens no third line.
  EXPECT_EQ(2u, ParseTipMarkup("一<br>二<br>").size());
}

}  // namespace
