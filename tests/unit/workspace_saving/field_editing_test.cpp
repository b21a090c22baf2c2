// The field editor table, the checks of an editor's content, the popup's
// item states and the row moves of the bibliographic list.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/ui.h"
#include "workstation/workspace/field_editing.h"
#include "workstation/workspace/record_rows.h"

namespace workstation {
namespace {

using catalog::RecordRow;

// A tag's editor depends on the list as well. In the authority list 105 and 110 have no coded
// editor and share plug-in and codes with 200, while 100 and 106 keep theirs. Mixing up the lists
// would send such a field to an editor of the wrong kind.
TEST(FieldEditor, EachTagAndListHasItsPluginAndCodes) {
  struct Case {
    RecordList list;
    std::string tag;
    std::string plugin, load, answer;
    EditorKind kind;
  } cases[] = {
      {RecordList::Bibliographic, "HAD", "TavrinTagHAD", "MAIN-055", "MAIN-056", EditorKind::Label},
      {RecordList::Bibliographic, "100", "TavrinTag100", "MAIN-057", "MAIN-058", EditorKind::Coded},
      {RecordList::Bibliographic, "105", "TavrinTag105", "MAIN-059", "MAIN-060", EditorKind::Coded},
      {RecordList::Bibliographic, "106", "TavrinTag106", "MAIN-061", "MAIN-062", EditorKind::Coded},
      {RecordList::Bibliographic, "110", "TavrinTag110", "MAIN-063", "MAIN-064", EditorKind::Coded},
      {RecordList::Bibliographic, "200", "TavrinTagGBK", "MAIN-065", "MAIN-066", EditorKind::Variable},
      {RecordList::Authority, "HAD", "TavrinTagHAD", "MAIN-067", "MAIN-068", EditorKind::Label},
      {RecordList::Authority, "100", "TavrinTag100", "MAIN-069", "MAIN-070", EditorKind::Coded},
      {RecordList::Authority, "105", "TavrinTagGBK", "MAIN-073", "MAIN-074", EditorKind::Variable},
      {RecordList::Authority, "106", "TavrinTag106", "MAIN-071", "MAIN-072", EditorKind::Coded},
      {RecordList::Authority, "110", "TavrinTagGBK", "MAIN-073", "MAIN-074", EditorKind::Variable},
      {RecordList::Authority, "200", "TavrinTagGBK", "MAIN-073", "MAIN-074", EditorKind::Variable},
  };
  for (const Case& c : cases) {
    FieldEditor e = EditorFor(c.list, c.tag);
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(c.plugin, e.plugin);
    EXPECT_EQ(c.load, e.loadCode);
    EXPECT_EQ(c.answer, e.answerCode);
    EXPECT_EQ(c.kind, e.kind);
  }
  // The wrapping in std::string makes this a comparison of text, not of addresses, should
  // operation be a plain character pointer.
  EXPECT_EQ(std::string("编辑头标 - "), EditorFor(RecordList::Authority, "HAD").operation);
  // Tag 701 is not among the cases above: it shows that a tag without an editor of its own falls
  // to the one for variable fields.
  EXPECT_EQ(std::string("编辑变长字段 - "), EditorFor(RecordList::Bibliographic, "701").operation);
}

// The two lists keep different fields: 005, 690 and 920 open no editor in the bibliographic list
// but do in the authority list. A single shared set of tags would break one half of this test.
TEST(FieldEditor, KeptFieldsOpenNoEditor) {
  for (const char* tag : {"001", "005", "035", "801", "690", "920"})
    EXPECT_TRUE(OpensNoEditor(RecordList::Bibliographic, tag)) << tag;
  for (const char* tag : {"001", "035", "801"}) EXPECT_TRUE(OpensNoEditor(RecordList::Authority, tag)) << tag;
  for (const char* tag : {"005", "690", "920", "HAD", "100", "200"})
    EXPECT_FALSE(OpensNoEditor(RecordList::Authority, tag)) << tag;
  EXPECT_FALSE(OpensNoEditor(RecordList::Bibliographic, "200"));
}

// RefusedContent answers with an empty text when the content may be written back, so "not empty"
// means refused. The cases come in pairs around each limit: length, line ends and control
// characters, and the digits of the tag.
TEST(FieldEditor, ContentIsWrittenBackOnlyInItsShape) {
  // Exactly 24 bytes, the last two of them blanks. Cutting it to 22 therefore loses only blanks
  // and is still refused, as is a 25th byte. The case with a line end is 24 bytes long too, so it
  // is refused for the line end and not for its length.
  const std::string label = "00000nam0 2200000   45  ";
  struct Case {
    EditorKind kind;
    std::string content;
    bool refused;
  } cases[] = {
      {EditorKind::Label, label, false},
      {EditorKind::Label, label.substr(0, 22), true},   // trimmed blanks
      {EditorKind::Label, label + " ", true},
      {EditorKind::Label, "00000nam0 2200000\r\n 45  ", true},
      {EditorKind::Coded, "  ", false},
      {EditorKind::Coded, " ", true},
      {EditorKind::Coded, "", true},
      {EditorKind::Coded, "  @a2015\t", true},
      {EditorKind::Variable, "2001 @a书名", false},
      {EditorKind::Variable, "000", false},
      {EditorKind::Variable, "20", true},
      {EditorKind::Variable, "2a01 @a", true},
      {EditorKind::Variable, "2001 @a\n书名", true},
      {EditorKind::Variable, "", true},
  };
  // A coded field needs at least its two indicator places, even if blank. A variable one needs
  // three digits as its tag and may end there: "000" passes, "20" is too short and "2a01 @a" has a
  // letter in the tag.
  for (const Case& c : cases)
    EXPECT_EQ(c.refused, !RefusedContent(c.kind, c.content).empty()) << c.content;
}

// Builds rows without a list control. An empty tag makes a continuation row, which belongs to the
// nearest row above that has a tag.
std::vector<RecordRow> Rows(std::initializer_list<const char*> tags) {
  std::vector<RecordRow> rows;
  for (const char* t : tags) rows.push_back({t, "", "x"});
  return rows;
}

// The rules are independent of each other: 690 cannot be modified but can be removed and moved,
// while 001 can be neither modified nor removed and yet may move down. One "kept" flag for all of
// them would not do.
TEST(FieldMenu, LabelRowStaysFirstAndKeptFieldsStay) {
  // HAD, 001, 200, (continuation), 690, 701
  std::vector<RecordRow> rows = Rows({"HAD", "001", "200", "", "690", "701"});
  struct Case {
    int row;
    bool insert, remove, modify, up, down;
  } cases[] = {
      {0, false, false, true, false, false},   // the label row
      {1, true, false, false, false, true},    // the first field: no 上移
      {2, true, true, true, true, true},
      {4, true, true, false, true, true},      // 690: no 修改
      {5, true, true, true, true, false},      // the last field: no 下移
  };
  // Row 1 may not move up although a row stands above it, because that row is the label. Row 5 may
  // not move down because no field follows.
  for (const Case& c : cases) {
    FieldMenuStates s = FieldMenuStatesAt(rows, c.row);
    SCOPED_TRACE(c.row);
    EXPECT_EQ(c.insert, s.insert);
    EXPECT_EQ(c.remove, s.remove);
    EXPECT_EQ(c.modify, s.modify);
    EXPECT_EQ(c.up, s.up);
    EXPECT_EQ(c.down, s.down);
  }
  FieldMenuStates none = FieldMenuStatesAt(rows, 3);   // a continuation row
  // The states belong to a field's first row, so on a continuation row all five are off, even
  // though row 2, the start of the same field, has all five on.
  EXPECT_FALSE(none.insert || none.remove || none.modify || none.up || none.down);
  ui::MenuItem popup = FieldPopupMenu(FieldMenuStatesAt(rows, 2));
  EXPECT_EQ("编辑管理", popup.text);
  // Five commands and one separator. The size is asserted first because the lines below index into
  // the children.
  ASSERT_EQ(6u, popup.children.size());
  EXPECT_TRUE(popup.children[3].IsSeparator());
  EXPECT_EQ(32604, popup.children[5].id);
  EXPECT_EQ("下移", popup.children[5].text);
}

// A record of three fields laid out in a real list control, four content bytes to a row. The rows
// are 0 for the label, 1 to 3 for 001, 4 to 6 for 200, and 7 and 8 for 701; the row numbers in the
// tests follow from this.
class RowMoves : public ::testing::Test {
 protected:
  RowMoves() : dialog_("CTest", "t", ui::Rect{0, 0, 10, 10}) {
    list_ = &dialog_.Add(ui::Kind::ListView, 1008, ui::Rect{0, 0, 10, 10});
    // The columns for tag, indicators and content must exist before the document writes its first
    // row.
    for (int i = 0; i < 3; ++i) list_->InsertColumn(-1, ui::Column{"", 10});
    record_ = std::make_unique<RecordDocument>(*list_, bytesPerRow_);
    // The label fills one row despite its 24 bytes; the split into rows of four applies to the
    // fields only.
    record_->Load("00000nam0 2200000   45  ");
    record_->Append(catalog::Field::FromTaggedText("001BA33829470"));   // three rows
    // The tag and the two indicators are not part of the content: "@aabcdefghij" is 12 bytes and
    // makes three rows. In the next field "@axyz" is 5 bytes and makes two.
    record_->Append(catalog::Field::FromTaggedText("2001 @aabcdefghij"));
    record_->Append(catalog::Field::FromTaggedText("70101@axyz"));
  }
  // Gives one word for each row, with "-" for a row without a tag, so a single string shows both
  // the order of the fields and how many rows each has.
  std::string Tags() const {
    std::string out;
    for (int r = 0; r < list_->RowCount(); ++r) out += (list_->CellText(r, 0).empty() ? "-" : list_->CellText(r, 0)) + " ";
    return out;
  }
  ui::Dialog dialog_;
  ui::Control* list_;
  int bytesPerRow_ = 4;
  // Declared last so that it is destroyed first, before the dialog that holds its list.
  std::unique_ptr<RecordDocument> record_;
};

// The move functions take a row, not a field number, and answer false when the field cannot move.
// Each move changes where the fields begin, so every row number below refers to the layout checked
// just before it.
TEST_F(RowMoves, AFieldMovesWithAllItsRowsAndTheLabelNever) {
  ASSERT_EQ("HAD 001 - - 200 - - 701 - ", Tags());
  EXPECT_TRUE(MoveFieldUp(*record_, 4));
  EXPECT_EQ("HAD 200 - - 001 - - 701 - ", Tags());
  // The tags alone would not show whether the content came along: "@aab" is the first four bytes
  // of field 200.
  EXPECT_EQ("@aab", list_->CellText(1, kContentColumn));
  EXPECT_FALSE(MoveFieldUp(*record_, 1));   // never above the label row
  EXPECT_FALSE(MoveFieldUp(*record_, 0));
  EXPECT_FALSE(MoveFieldDown(*record_, 0));
  EXPECT_TRUE(MoveFieldDown(*record_, 1));
  EXPECT_EQ("HAD 001 - - 200 - - 701 - ", Tags());
  // 200 has three rows and 701 two, so after the swap 701 begins at row 4 and 200 at row 6, not at
  // 7 where 701 was.
  EXPECT_TRUE(MoveFieldDown(*record_, 4));   // behind the last field
  EXPECT_EQ("HAD 001 - - 701 - 200 - - ", Tags());
  EXPECT_FALSE(MoveFieldDown(*record_, 6));
  // field() counts fields from 0 without the label: 001, 701, 200. The text comes back whole, so
  // the moves lost none of the split content.
  EXPECT_EQ("2001 @aabcdefghij", record_->field(2).TaggedText());
  DeleteField(*record_, 6);   // the last field with all its rows
  EXPECT_EQ("HAD 001 - - 701 - ", Tags());
}

// Replace takes the field number, so 1 is field 200 whatever its row. The content of 16 bytes
// needs four rows and "@ab" only one; 701 must follow directly each time, with no row left over or
// overwritten.
TEST_F(RowMoves, ReplacingAFieldGrowsAndShrinksItsRows) {
  record_->Replace(1, catalog::Field::FromTaggedText("2001 @aabcdefghijklmn"));
  EXPECT_EQ("HAD 001 - - 200 - - - 701 - ", Tags());
  record_->Replace(1, catalog::Field::FromTaggedText("2001 @ab"));
  EXPECT_EQ("HAD 001 - - 200 701 - ", Tags());
  // A field without content still keeps one row, or it could no longer be picked in the list. Row
  // 4 is its place because 001 fills rows 1 to 3.
  record_->Replace(1, catalog::Field::FromTaggedText("200"));   // no indicators, no content
  EXPECT_EQ("", list_->CellText(4, kIndicatorColumn));
  EXPECT_EQ("", list_->CellText(4, kContentColumn));
}

}  // namespace
}  // namespace workstation
