/*
 * Checks how settings values turn into stored text and back: combo items whose blanks shrink to
 * one "#", lists joined by "/", numbers, and TRUE/FALSE switches. Encoding loses the number of
 * blanks, and decoding puts in a fixed run, so a value can come back different from what went in.
 * The tests therefore pin what is lost as well as what survives a round trip.
 */
#include "common/settings/value_codecs.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/gbk_print.h"

namespace settings {
namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(ComboValue, EncodeWritesFirstBlankAsHashAndDropsTheRest) {
  struct Case {
    std::string text, stored;
  } cases[] = {
      {"BOOK" + Blanks(25) + "_BOOK_BOOK", "BOOK#_BOOK_BOOK"},
      {"不提供" + Blanks(30) + "_0", "不提供#_0"},
      {"题名" + Blanks(27) + "_TITLEKEY=", "题名#_TITLEKEY="},
      {"a b  c", "a#bc"},            // blanks after the first run vanish
      {" lead", "#lead"},
      {"nospace", "nospace"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.stored, EncodeComboValue(c.text));
}

TEST(ComboValue, DecodeTurnsEveryHashIntoTheReadersRun) {
  // The same stored "#" grows to 30 blanks by default and to 10 with kEditorBlanks, so the width
  // belongs to the reader and not to the stored value.
  EXPECT_EQ("BOOK" + Blanks(30) + "_BOOK_BOOK", DecodeComboValue("BOOK#_BOOK_BOOK"));
  EXPECT_EQ("BOOK" + Blanks(10) + "_BOOK_BOOK", DecodeComboValue("BOOK#_BOOK_BOOK", kEditorBlanks));
  EXPECT_EQ(Blanks(10) + "x" + Blanks(10), DecodeComboValue("#x#", kEditorBlanks));
  EXPECT_EQ("plain", DecodeComboValue("plain"));
}

TEST(ComboValue, ItemWithThirtyBlanksRoundTripsAndOthersKeepTheirStoredForm) {
  // Only an item with exactly 30 blanks comes back as itself in the dialog.
  std::string loan = "返回式" + Blanks(30) + "_1";
  EXPECT_GBK_EQ(loan, DecodeComboValue(EncodeComboValue(loan)));
  std::string book = "BOOK" + Blanks(25) + "_BOOK_BOOK";
  std::string shown = DecodeComboValue(EncodeComboValue(book));
  EXPECT_NE(book, shown);
  // The 25 blanks of book come back as 30 in shown, yet both encode to "BOOK#_BOOK_BOOK".
  EXPECT_EQ(EncodeComboValue(book), EncodeComboValue(shown));   // stored again unchanged
}

TEST(ComboList, JoinAndFill) {
  struct Case {
    std::string value;
    std::vector<std::string> items;
  } cases[] = {
      {"", {}},
      {"总馆", {"总馆"}},
      {"总馆/分馆/书库", {"总馆", "分馆", "书库"}},
      {"a//b", {"a"}},        // two "/" in a row end the list
      {"/a", {}},             // an empty first piece gives no items
      {"a/b/", {"a", "b"}},
  };
  for (const Case& c : cases) {
    // The stale entry proves that a fill replaces the old items, also when the value is empty.
    std::vector<std::string> items = {"left over"};
    FillComboFromList(items, c.value);
    EXPECT_EQ(c.items, items) << testing_support::Readable(c.value);
  }
  std::vector<std::string> items = {"总馆", "分馆", "书库"};
  EXPECT_GBK_EQ("总馆/分馆/书库", JoinComboItems(items));
  EXPECT_EQ(items, SplitComboList(JoinComboItems(items)));
  EXPECT_EQ("", JoinComboItems({}));
  // A "/" inside an item splits it on the next read.
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), SplitComboList(JoinComboItems({"A/B", "C"})));
}

// Leading blanks are skipped and reading stops at the first character that is no digit, so "12ab"
// gives 12. Text without a number gives 0, the same as a real "0", and numbers beyond int stop at
// its limits.
TEST(NumberValue, ReadsAsAtoi) {
  struct Case {
    std::string text;
    int value;
  } cases[] = {
      {"2", 2},   {"x", 0},   {"", 0},     {" 7", 7},         {"-1", -1},
      {"+3", 3},  {"12ab", 12}, {"1 2", 1}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, ReadNumber(c.text)) << c.text;
  EXPECT_EQ("-1", FormatNumber(-1));
  EXPECT_EQ("200", FormatNumber(200));
}

TEST(SwitchValue, OnlyExactTrueIsSet) {
  EXPECT_EQ("TRUE", FormatSwitch(true));
  EXPECT_EQ("FALSE", FormatSwitch(false));
  EXPECT_TRUE(ReadSwitch("TRUE"));
  for (const char* off : {"FALSE", "true", "TRUE ", "", "1"}) EXPECT_FALSE(ReadSwitch(off)) << off;
}

}  // namespace
}  // namespace settings
