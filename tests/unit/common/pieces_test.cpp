#include "common/pieces.h"

#include <gtest/gtest.h>

#include "tests/support/gbk_print.h"

using common::GetCharField;
using common::GetPiece;

namespace {

struct PieceCase {
  const char* text;
  const char* sep;
  int n;
  bool found;
  const char* piece;
};

TEST(GetPiece, Table) {
  const PieceCase cases[] = {
      {"a◎b", "◎", 1, true, "b"},          // trailing separator supplied
      {"a◎b", "◎", 2, false, ""},
      {"a◎◎c", "◎", 1, true, ""},          // empty middle piece is found
      {"a◎◎c", "◎", 2, true, "c"},
      {"", "◎", 0, true, ""},              // empty text is one empty piece
      {"", "◎", 1, false, ""},
      {"a◎b◎", "◎", 1, true, "b"},
      {"a◎b◎", "◎", 2, false, ""},
      {"x〓y〓z", "〓", 2, true, "z"},
      {"line1\nline2", "\n", 1, true, "line2"},
      {"a◎b", "◎", -1, false, ""},
  };
  for (const auto& c : cases) {
    std::string target = "unchanged";
    int found = GetPiece(c.text, c.sep, c.n, target);
    EXPECT_EQ(found, c.found ? 1 : 0) << testing_support::Readable(c.text) << " n=" << c.n;
    EXPECT_GBK_EQ(c.found ? c.piece : "unchanged", target);
  }
}

TEST(GetPiece, SeparatorOnlyAtCharacterBoundary) {
  // 啊颉 is B0 A1 F2 A1: bytes A1 F2 straddle the two characters and are no "◎".
  std::string text = "啊颉◎二";
  ASSERT_EQ(text, "\xB0\xA1\xF2\xA1\xA1\xF2\xB6\xFE");
  EXPECT_GBK_EQ("啊颉", common::PieceOr(text, "◎", 0));
  EXPECT_GBK_EQ("二", common::PieceOr(text, "◎", 1));
  // A trailing "◎"-looking byte pair that is really the tail of a character
  // gets a separator supplied, so the text stays one piece.
  EXPECT_GBK_EQ("啊颉", common::PieceOr("啊颉", "◎", 0));
  EXPECT_FALSE(GetPiece("啊颉", "◎", 1).has_value());
}

TEST(GetPiece, LoneLeadByteAtEnd) {
  std::string text = "ab◎c\xB0";
  EXPECT_EQ("c\xB0", common::PieceOr(text, "◎", 1));
  EXPECT_FALSE(GetPiece(text, "◎", 2).has_value());
}

TEST(GetCharField, Table) {
  struct Case {
    std::string text;
    char sep;
    int n;
    std::string field;
  } cases[] = {
      {"a\tb", '\t', 1, "b"},
      {"a\tb", '\t', 5, ""},
      {"a\tb", '\t', 0, "a"},
      {"a\t\tc", '\t', 1, ""},
      {"a/b/c", '/', 2, "c"},
      {"", '/', 0, ""},
      {"k\x1Bv\x1B", '\x1B', 1, "v"},
      // 臺 is C5 5F: its trail byte is no '_' separator.
      {"\xC5\x5F_x", '_', 0, "\xC5\x5F"},
      {"\xC5\x5F_x", '_', 1, "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.field, GetCharField(c.text, c.sep, c.n)) << testing_support::Readable(c.text) << " n=" << c.n;
}

TEST(FindAtBoundary, TrailByteNeverStartsAMatch) {
  // 園 is 88 40: its trail byte is '@'.
  std::string text = "\x88\x40" "a@b";
  EXPECT_EQ(3u, common::FindAtBoundary(text, "@"));
  EXPECT_EQ(std::string::npos, common::FindAtBoundary("\x88\x40", "@"));
}

// The argument frames join with "◎" by default, the user rows with "〓";
// empty fields keep their place, so the row splits back field for field.
TEST(JoinPieces, SeparatorBetweenFieldsOnly) {
  using Fields = std::vector<std::string>;
  struct Case {
    Fields fields;
    std::string_view separator;
    std::string joined;
  };
  const Case cases[] = {
      {{}, common::kPieceSep, ""},
      {{"a"}, common::kPieceSep, "a"},
      {{"a", "b", "c"}, common::kPieceSep, "a◎b◎c"},
      {{"", "b", ""}, common::kColumnSep, "〓b〓"},
      {{"u1", "名前"}, common::kColumnSep, "u1〓名前"},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.joined, common::JoinPieces(c.fields, c.separator));
  EXPECT_GBK_EQ("x◎y", common::JoinPieces({"x", "y"}));
  Fields row = {"u1", "", "名前", ""};
  Fields back = common::SplitPieces(common::JoinPieces(row, common::kColumnSep), common::kColumnSep);
  back.resize(row.size());
  EXPECT_EQ(row, back);
}

}  // namespace
