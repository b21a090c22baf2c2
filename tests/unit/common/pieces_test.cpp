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

// A lead byte followed by a byte that is no trail byte (below 0x40, 0x7F,
// 0xFF) is a character of one byte: the byte behind it stays a character of
// its own, so a separator there is found.
TEST(LoneLeadByte, NeverSwallowsTheByteBehindIt) {
  struct Case {
    std::string text;
    size_t at;
    size_t length;
  } lengths[] = {
      {"\xB0\t", 0, 1},  {"\xB0\n", 0, 1},  {"\xB0\x1E", 0, 1}, {"\xB0\x3F", 0, 1},
      {"\xB0\x7F", 0, 1}, {"\xB0\xFF", 0, 1}, {"\xB0\x40", 0, 2}, {"\xB0\xA1", 0, 2},
      {"\xB0\xFE", 0, 2}, {"\xB0", 0, 1},     {"\x80\x40", 0, 1}, {"\xFF\x40", 0, 1},
  };
  for (const Case& c : lengths)
    EXPECT_EQ(c.length, common::CharLength(c.text, c.at)) << testing_support::Readable(c.text);

  struct Field {
    std::string text;
    char sep;
    int n;
    std::string field;
  } fields[] = {
      {"a\xB0\tb\tc", '\t', 1, "b"},
      {"a\xB0\tb\tc", '\t', 0, "a\xB0"},
      {"\x81\x7F/x", '/', 0, "\x81\x7F"},
      {"\xFE\x1Fk\x1Fv", '\x1F', 2, "v"},
      {"\xC5\x5F_x", '_', 1, "x"},   // a real trail byte still hides the '_'
  };
  for (const Field& f : fields)
    EXPECT_GBK_EQ(f.field, GetCharField(f.text, f.sep, f.n)) << testing_support::Readable(f.text);

  EXPECT_EQ((std::vector<std::string>{"x\xB0", "y"}), common::SplitPieces("x\xB0\ny\n", "\n"));
  EXPECT_EQ(2u, common::FindAtBoundary("a\xB0\n", "\n"));
  EXPECT_EQ(3u, common::FindAtBoundary("a\xB0\xFF\xA1\xF2", "\xA1\xF2"));
}

// Splitting walks on from each hit: far into a long text a piece is still
// the right one, and a "◎" made of a character's tail is no separator.
TEST(SplitPieces, LongTextsSplitInOnePass) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "行" + std::to_string(i) + "\xB0\xA1\xF2\n";
  std::vector<std::string> rows = common::SplitPieces(text, "\n");
  ASSERT_EQ(20000u, rows.size());
  EXPECT_GBK_EQ("行19999\xB0\xA1\xF2", rows.back());
  EXPECT_EQ(1u, common::SplitPieces(rows.back(), common::kPieceSep).size());
}

// A plug-in argument cut into a fixed number of pieces: missing ones are
// empty, extra ones are dropped unless the last piece takes the rest, and a
// "◎" made of a character's tail cuts nothing.
TEST(SplitArgument, FixedNumberOfPieces) {
  using Pieces = std::vector<std::string>;
  using common::LastPiece;
  struct Case {
    std::string argument;
    int count;
    LastPiece last;
    Pieces pieces;
  };
  const Case cases[] = {
      {"/app◎path◎host◎80", 4, LastPiece::Cut, {"/app", "path", "host", "80"}},
      {"/app◎path", 4, LastPiece::Cut, {"/app", "path", "", ""}},
      {"/app◎path◎", 4, LastPiece::Cut, {"/app", "path", "", ""}},
      {"/app◎a◎b◎c", 2, LastPiece::Cut, {"/app", "a"}},
      {"/app◎a◎b◎c", 2, LastPiece::TakesRest, {"/app", "a◎b◎c"}},
      {"/app", 2, LastPiece::TakesRest, {"/app", ""}},
      {"/app◎", 2, LastPiece::TakesRest, {"/app", ""}},
      {"", 3, LastPiece::Cut, {"", "", ""}},
      {"a◎◎c", 3, LastPiece::Cut, {"a", "", "c"}},
      {"啊颉◎二", 2, LastPiece::Cut, {"啊颉", "二"}},
      {"啊颉", 2, LastPiece::TakesRest, {"啊颉", ""}},
      {"a◎b", 0, LastPiece::Cut, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.pieces, common::SplitArgument(c.argument, c.count, c.last)) << testing_support::Readable(c.argument);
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

TEST(AllLettersOrDigits, AsciiLettersAndDigitsOnly) {
  EXPECT_TRUE(common::AllLettersOrDigits("BA62004518"));
  EXPECT_TRUE(common::AllLettersOrDigits(""));
  for (const char* bad : {"BA6200451*", "a b", "id-1", "\xB0\xA1"}) EXPECT_FALSE(common::AllLettersOrDigits(bad)) << bad;
}

TEST(ReplaceAllAtBoundary, OnlyWhereACharacterBegins) {
  EXPECT_EQ("@z(NII)X@zY", common::ReplaceAllAtBoundary("@a(NII)X@aY", "@a", "@z"));
  // The "@a" inside a two-byte character (trail byte 0x40) stays.
  EXPECT_EQ("\x81@a", common::ReplaceAllAtBoundary("\x81@a", "@a", "@z"));
  // A replacement holding the pattern is not replaced again.
  EXPECT_EQ("@a@a", common::ReplaceAllAtBoundary("@a", "@a", "@a@a"));
}

}  // namespace
