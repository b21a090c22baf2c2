// A loaded record in the workspace: the two cataloguing modes, the class
// number typed below it, and converters that are missing or refuse.
#include "platform/ui/headless/script.h"
#include "tests/e2e/workspace_search/search_fixture.h"
#include "tests/support/record_reading.h"
#include "tests/support/gbk_print.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {
namespace {

using namespace workstation;

// Loads a record by a search, then changes the cataloguing mode, the class number or the converter
// and compares what the record shows. Read copies the fields of interest from the live dialog, and
// RunSteps puts a test's steps between log-in and Close. The lambdas fill locals of the test, so
// their values count only after RunSteps returns. Tests with another converter call OwnExecute
// first, then InstallAs if there is to be one at all, and start the servers before the run.
struct Fields {
  std::string f035, f100, f801, f690, f905, warnings;
};

Fields Read(ui::Dialog& d) {
  const RecordDocument& bib = ShownRecords(d).bib;
  auto first = [&](const char* tag) { return bib.ContentOf(bib.FirstFieldOfTag(tag)); };
  // The class number typed in the workspace goes into the 690 with two blank indicators, and a
  // record may hold other 690s with indicators of their own. The loop stops at the first such
  // field; working stays -1 if there is none.
  int working = -1;
  for (int n = 0; n < bib.FieldCount() && working < 0; ++n)
    if (bib.field(n).tag() == "690" && bib.field(n).indicators() == "  ") working = n;
  return {first("035"), first("100"), first("801"), bib.ContentOf(working), first("905"),
          d.GetItemText(IDC_BIB_WARNINGS)};
}

class Records : public SearchTest {
 protected:
  void RunSteps(hl::Script steps) {
    hl::Script script = Login();
    for (auto& step : steps.steps) script.steps.push_back(step);
    script.Close();
    RunMain(std::move(script));
  }
  struct Loaded {
    std::vector<std::string> tags, authors;
    // The starting values are the opposite of what the converter tests expect, false and an empty
    // text, so a snapshot that was never taken fails them instead of passing.
    bool originalOn = true;
    std::string warnings = "unset";
  };
  // A search with one hit, a book with one author; what it left.
  Loaded SearchOneBook() {
    Loaded l;
    hl::Script steps;
    Search(steps, "雪国").Do([&](ui::Dialog& d) {
      l.tags = Tags(d.Item(IDC_BIB_FIELDS));
      l.authors = Column(d.Item(IDC_AUTHORS), 1);
      l.originalOn = Main(d).state().commands.Enabled(ID_ORIGINAL);
      l.warnings = d.GetItemText(IDC_BIB_WARNINGS);
    });
    RunSteps(steps);
    return l;
  }
};

TEST_F(Records, OriginalAndUnionCataloguingSwapTheKeptValues) {
  StartServers();
  Fields loaded, original, back;
  hl::Script steps;
  Search(steps, "雪国")
      .Do([&](ui::Dialog& d) { loaded = Read(d); })
      .Command(ID_ORIGINAL)
      .Do([&](ui::Dialog& d) { original = Read(d); })
      .Command(ID_UNION)
      .Do([&](ui::Dialog& d) { back = Read(d); });
  RunSteps(steps);
  EXPECT_EQ("@a(NII)BA62004518", loaded.f035);
  EXPECT_EQ("@z(NII)BA62004518", original.f035);
  ASSERT_EQ(loaded.f100.size(), original.f100.size());
  // The first two bytes are "@a", the next eight the date, so only bytes 2 to 9 may change:
  // "@a20200102..." becomes "@a", today's date and the same rest.
  EXPECT_EQ(loaded.f100.substr(0, 2) + Today() + loaded.f100.substr(10), original.f100);
  EXPECT_EQ("@aCN@bDEMO01@c" + Today(), original.f801);
  // Without a difference here, the check below that union cataloguing brings 801 back would pass
  // even if neither command did anything.
  EXPECT_NE(loaded.f801, original.f801);
  EXPECT_EQ(loaded.f035, back.f035);
  EXPECT_EQ(loaded.f100, back.f100);
  EXPECT_EQ(loaded.f801, back.f801);
}

TEST_F(Records, TypedClassNumbersGoInto690And905AndAreChecked) {
  StartServers();
  Fields loaded, good, bad, edition;
  hl::Script steps;
  Search(steps, "雪国")
      .Do([&](ui::Dialog& d) { loaded = Read(d); })
      .Type(IDC_CLASS_NUMBER, "TP311.13")
      .Do([&](ui::Dialog& d) { good = Read(d); })
      .Type(IDC_CLASS_NUMBER, "TP311-13")
      .Do([&](ui::Dialog& d) { bad = Read(d); })
      .PickText(IDC_CLASS_EDITION, "4")
      .Do([&](ui::Dialog& d) { edition = Read(d); });
  RunSteps(steps);
  // The book comes without a class number, so the working field holds an empty @a and the edition
  // 5.
  EXPECT_EQ("@a@v5", loaded.f690);
  EXPECT_EQ("@aTP311.13@v5", good.f690);
  EXPECT_EQ(loaded.warnings, good.warnings) << "a good number adds nothing";
  EXPECT_EQ("@aDEMO01@dTP311.13", good.f905);
  EXPECT_EQ("@aTP311-13@v5", bad.f690);
  // The complaint is added behind the converter's warnings, which have to stay. Typing replaces
  // the number before it: the good TP311.13 leaves no trace once TP311-13 is entered.
  EXPECT_GBK_EQ(loaded.warnings + "◆[TP311-13]690字段分类号分段标志可能有错", bad.warnings);
  EXPECT_EQ("@aDEMO01@dTP311-13", bad.f905);
  EXPECT_EQ("@aTP311-13@v4", edition.f690);
  // The edition is part of 690 only, so picking 4 turns @v5 into @v4 there and leaves 905 as it
  // was.
  EXPECT_EQ(bad.f905, edition.f905);
}

TEST_F(Records, AMissingBookConverterLeavesTheRecordListEmpty) {
  OwnExecute({"TavrinTransBooks"});
  StartServers();
  // The names bind in the order of Loaded's members, so a member added or moved there has to be
  // followed here and in the tests below.
  auto [tags, authors, originalOn, warnings] = SearchOneBook();
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-075"}), BoxTitles());
  EXPECT_EQ((std::vector<std::string>{"TavrinTransBooks.dll加载失败！"}), BoxTexts());
  EXPECT_TRUE(tags.empty());
  EXPECT_FALSE(originalOn) << "nothing to catalogue";
  EXPECT_EQ(1u, authors.size()) << "the author records are still converted";
}

TEST_F(Records, AFailingConverterAnswerIsShownWithItsLines) {
  OwnExecute({"TavrinTransBooks"});
  InstallAs(TEST_PLUGINS, "TavrinTransBooks");
  StartServers();
  auto [tags, authors, originalOn, warnings] = SearchOneBook();
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-077"}), BoxTitles());
  ASSERT_EQ(1u, BoxTexts().size());
  // With no books-answer.txt written, the tests' converter refuses. Its marker does not appear in
  // the box, and each ESC-ended message becomes a line ended by CR LF.
  EXPECT_GBK_EQ("转换专著 - 读取转换参数错误:\r\n参数文件缺失\r\n无法转换\r\n", BoxTexts()[0]);
  EXPECT_TRUE(tags.empty());
  EXPECT_EQ("", warnings);
}

TEST_F(Records, AnEmptyConverterAnswerLoadsNothing) {
  OwnExecute({"TavrinTransBooks"});
  InstallAs(TEST_PLUGINS, "TavrinTransBooks");
  // The file has to exist and be empty: without it the same converter refuses, as in the test
  // above, and a box would appear.
  app_.Write("books-answer.txt", "");
  StartServers();
  auto [tags, authors, originalOn, warnings] = SearchOneBook();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(tags.empty()) << "no label row of an empty record";
  EXPECT_FALSE(originalOn);
  EXPECT_EQ(1u, authors.size());
}

TEST_F(Records, EachAuthorRowShowsItsOwnAnswerWhateverTheOthersHold) {
  // The three authors' answers hold two, no and one heading: rows 1 and 2
  // both belong to the first answer, row 3 to the third.
  OwnExecute({"TavrinTransAuthor"});
  InstallAs(TEST_PLUGINS, "TavrinTransAuthor");
  StartServers();
  std::vector<std::string> names, shown;
  // A missing 001 is noted as an empty text, so each click adds one entry and the later ones keep
  // their places.
  auto note = [&](ui::Dialog& d) { shown.push_back(testing_support::BodyOfTag(ShownRecords(d).auth, "001", 0).value_or("")); };
  hl::Script steps;
  Search(steps, "日本語の歴史")
      .Do([&](ui::Dialog& d) { names = Column(d.Item(IDC_AUTHORS), 1); })
      .SelectTab(IDC_TAB, 1);
  // Rows count from 0 here. Row 1 shows the first answer's record although its name ends in "-2",
  // row 2 the third answer's, and row 0 goes back to the first. Taking the row number for the
  // answer number would pick the empty second answer for row 1.
  for (int row : {1, 2, 0}) steps.ClickRow(IDC_AUTHORS, row).Do(note);
  RunSteps(steps);
  EXPECT_EQ((std::vector<std::string>{"DA00502317", "DA00502317-2", "DA00644528"}), names);
  EXPECT_EQ((std::vector<std::string>{"DA00502317", "DA00644528", "DA00502317"}), shown);
}

TEST_F(Records, ConverterAnswersWithoutFsOrEndingInALoneLeadByteLoadWhole) {
  OwnExecute({"TavrinTransBooks"});
  InstallAs(TEST_PLUGINS, "TavrinTransBooks");
  StartServers();
  struct Case {
    const char* name;
    std::string answer;
    // In the answers 0x1E ends a field and 0x1C parts the record from its warnings. A lone 0xB0 is
    // the first half of a GBK pair; reading on for its second half would swallow the separator or
    // run past the end.
    std::string last;   // the last field as read back
    std::string warnings;
  } cases[] = {
      {"no FS: all record, no warnings", "00000nam  \x1E" "001X\x1E" "2001 @a\xD1\xA9", "2001 @a\xD1\xA9", ""},
      {"a lone lead byte at the end", "00000nam  \x1E" "001X\x1E" "3001 @a" + std::string(69, 'n') + "\xB0\x1C",
       "3001 @a" + std::string(69, 'n') + "\xB0", ""},
      {"a lone lead byte in the warnings", "00000nam  \x1E" "001X\x1C\xB0\x1B", "001X", "\xB0\r\n"},
  };
  for (const auto& c : cases) {
    // The converter reads a new answer in each turn, while the servers started above serve all
    // three runs.
    app_.Write("books-answer.txt", c.answer);
    std::string last, warnings;
    hl::Script steps;
    Search(steps, "雪国").Do([&](ui::Dialog& d) {
      const RecordDocument& bib = ShownRecords(d).bib;
      // The converter's own fields come before the working 690 and the 905.
      for (int n = 0; auto text = testing_support::FieldText(bib, n); ++n)
        if (text->compare(0, 3, "690") != 0 && text->compare(0, 3, "905") != 0) last = *text;
      // ESC ends a warning line and is shown as CR LF, so the bytes B0 1B have to come back as B0
      // 0D 0A.
      warnings = d.GetItemText(IDC_BIB_WARNINGS);
    });
    RunSteps(steps);
    EXPECT_EQ(c.last, last) << c.name;
    EXPECT_EQ(c.warnings, warnings) << c.name;
    EXPECT_TRUE(BoxTexts().empty()) << c.name;
  }
}

}  // namespace
}  // namespace e2e
