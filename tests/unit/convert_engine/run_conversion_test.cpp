// The converter entry without the host dialog: cutting the argument and the
// record list, merging author data, the "_END_" check and the answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "convert/engine/run_conversion.h"
#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;

namespace {

TEST(CutConverterArgumentTest, RecordIsEverythingBehindTheFirstMark) {
  auto a = convert::CutConverterArgument("/app◎_DBNAME_=SERIAL\x1ETRD=上◎下");
  EXPECT_EQ("/app", a.applicationDirectory);
  EXPECT_GBK_EQ("_DBNAME_=SERIAL\x1ETRD=上◎下", a.recordText);
  // 啊 (B0 A1) then F2 A1: the bytes A1 F2 of the mark stand across two
  // characters there, which is no mark.
  auto across = convert::CutConverterArgument("/\xB0\xA1\xF2\xA1◎REC");
  EXPECT_EQ("/\xB0\xA1\xF2\xA1", across.applicationDirectory);
  EXPECT_EQ("REC", across.recordText);
  auto none = convert::CutConverterArgument("/app");
  EXPECT_EQ("/app", none.applicationDirectory);
  EXPECT_EQ("", none.recordText);
}

// Leading separators are skipped, the first piece becomes the work record and the rest become the
// authors. One separator at the end adds no entry, but an empty piece between two is kept: "R",
// FS, FS, "B" gives the authors "" and "B".
TEST(CutRecordListTest, Table) {
  struct Case {
    // The literals below are split behind \x1C because a hex escape takes in every hex digit that
    // follows; an "A" or "B" written directly behind it would become part of the number.
    std::string text, work;
    std::vector<std::string> authors;
  } cases[] = {
      {"R", "R", {}},
      {"R\x1C" "A\x1C" "B", "R", {"A", "B"}},
      {"\x1CR\x1C" "A", "R", {"A"}},
      {"\x1C\x1CR", "R", {}},
      {"R\x1C" "A\x1C", "R", {"A"}},
      {"R\x1C\x1C" "B", "R", {"", "B"}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    convert::ConversionState s;
    // The old entry shows that the cut replaces the author list; if it only appended, "stale"
    // would turn up in every case.
    s.linkedAuthorRecords = {"stale"};
    convert::CutRecordList(s, c.text);
    EXPECT_EQ(c.work, s.workRecord) << testing_support::Readable(c.text);
    EXPECT_EQ(c.authors, s.linkedAuthorRecords) << testing_support::Readable(c.text);
  }
}

// A text with a great many linked records keeps them all, in order.
TEST(CutRecordListTest, ManyLinkedRecords) {
  std::string text = "R";
  std::vector<std::string> authors;
  for (int i = 0; i < 100; ++i) {
    // Every seventh record from i = 3 on (3, 10, 17 and so forth) is empty, so dropped empty
    // pieces would shift the later ones. The last one, i = 99, is "A99", so the separator added
    // behind the loop ends a filled record.
    authors.push_back(i % 7 == 3 ? "" : "A" + std::to_string(i));
    text += '\x1C' + authors.back();
  }
  text += '\x1C';
  convert::ConversionState s;
  convert::CutRecordList(s, text);
  EXPECT_EQ("R", s.workRecord);
  EXPECT_EQ(authors, s.linkedAuthorRecords);
}

// Both IDs are exactly 10 bytes long, the length the merge needs. This author has all three items
// that are merged; the next one has DATE alone, so absent items must leave no trace.
const std::string kAuthorA =
    "_DBNAME_=NAME" + Items({"ID=DA00000001", "TYPE=P", "PLACE=東京", "DATE=1900-1980", ""});
const std::string kAuthorB = "_DBNAME_=NAME" + Items({"ID=DA00000002", "DATE=1950-", ""});

TEST(MergeAuthorDataTest, MatchingAuthorGetsTypePlaceDateInOrder) {
  Toolkit t;
  t.state.workRecord = "_DBNAME_=SERIAL" + Items({"<AL>", "AHDNG=山田", "AID=DA00000001",
                                                  "</AL>", "<AL>", "AID=DA00000002", "</AL>"});
  // The authors are linked in the opposite order to their AID items, so a merge by position
  // instead of by ID would give the wrong dates.
  t.state.linkedAuthorRecords = {kAuthorB, kAuthorA};
  t.rt.MergeAuthorData();
  EXPECT_GBK_EQ("_DBNAME_=SERIAL" + Items({"<AL>", "AHDNG=山田", "AID=DA00000001", "TYPE=P",
                                            "PLACE=東京", "DATE=1900-1980", "</AL>", "<AL>",
                                            "AID=DA00000002", "DATE=1950-", "</AL>"}),
                t.state.workRecord);
}

// The same author linked twice is merged twice: duplicates are not removed, and DATE=1950- appears
// two times.
TEST(MergeAuthorDataTest, EveryMatchingEntryIsMerged) {
  Toolkit t;
  t.state.workRecord = Items({"AID=DA00000002", "X=1"});
  t.state.linkedAuthorRecords = {kAuthorB, kAuthorB};
  t.rt.MergeAuthorData();
  EXPECT_EQ(Items({"AID=DA00000002", "DATE=1950-", "DATE=1950-", "X=1"}), t.state.workRecord);
}

// Records of one ID come in front of each other, the later one first,
// wherever they stand among records of other IDs.
TEST(MergeAuthorDataTest, RecordsOfOneIdGoInReverseOrder) {
  auto author = [](const std::string& id, const std::string& date) {
    return "_DBNAME_=NAME" + Items({"ID=" + id, "DATE=" + date, ""});
  };
  Toolkit t;
  t.state.workRecord = Items({"AID=DA00000005", "AID=DA00000001", "X=1"});
  // The result is as if each record were put directly behind its AID item, pushing earlier ones
  // back: DATE=1, then 3 1, then 5 3 1. DA00000003 has no AID item in the work record, so its
  // DATE=4 appears nowhere.
  t.state.linkedAuthorRecords = {author("DA00000005", "1"), author("DA00000001", "2"),
                                 author("DA00000005", "3"), author("DA00000003", "4"),
                                 author("DA00000005", "5")};
  t.rt.MergeAuthorData();
  EXPECT_EQ(Items({"AID=DA00000005", "DATE=5", "DATE=3", "DATE=1", "AID=DA00000001", "DATE=2",
                   "X=1"}),
            t.state.workRecord);
}

TEST(MergeAuthorDataTest, ShortOrUnmatchedIdsMergeNothing) {
  // This author's ID equals the short AID in the first two records, so it is the length that stops
  // the merge there, not a missing author.
  const std::string shortAuthor = "_DBNAME_=NAME" + Items({"ID=DA1", "DATE=1", ""});
  const std::string records[] = {
      Items({"AID=DA1", "X=1"}),          // id shorter than 10 bytes
      Items({"AID=DA1"}),                 // and cut off by the end of the text
      Items({"AID=DA00000009", "X=1"}),   // no such author
      Items({"ID=DA00000001", "X=1"}),    // no AID item at all
      "AID=DA00000001" + Items({"X=1"}),  // not behind an RS
      Items({"XAID=DA00000001", "AIX=DA00000001", "AID DA00000001", "AI"}),  // near misses
  };
  for (const std::string& rec : records) {
    Toolkit t;
    t.state.workRecord = rec;
    t.state.linkedAuthorRecords = {shortAuthor, kAuthorA};
    t.rt.MergeAuthorData();
    EXPECT_EQ(rec, t.state.workRecord) << testing_support::Readable(rec);
  }
}

// An AID right behind a short one is still found.
TEST(MergeAuthorDataTest, AidBehindAShortAidIsFound) {
  // Ten bytes taken behind the first "AID=" would be "X", the RS and "AID=DA00", reaching into the
  // next item. A search that went on behind those ten bytes would miss the second AID.
  Toolkit t;
  t.state.workRecord = Items({"AID=X", "AID=DA00000002"});
  t.state.linkedAuthorRecords = {kAuthorB};
  t.rt.MergeAuthorData();
  EXPECT_EQ(Items({"AID=X", "AID=DA00000002", "DATE=1950-"}), t.state.workRecord);
}

// A converter that writes what it is told, for the host's own steps.
convert::ConvertFunction Writing(std::string output, std::string warnings = "",
                                 std::string listErrors = "") {
  return [=](convert::ConversionState& s, std::string_view) {
    s.outputRecord = output;
    s.conversionWarnings = warnings;
    s.listErrors = listErrors;
  };
}

// The FS stands behind the record even when no warning follows it.
TEST(RunConversionTest, AnswerEndsWithFsWithoutWarnings) {
  convert::ConversionState s;
  std::string answer =
      convert::RunConversion(s, "R", "/app", convert::BibliographicForm(), Writing("LEADER"));
  EXPECT_EQ(std::string("$QRN$C=LEADER\x1C"), answer);
}

TEST(RunConversionTest, WarningsFollowTheFs) {
  convert::ConversionState s;
  std::string answer = convert::RunConversion(s, "R", "/app", convert::BibliographicForm(),
                                              Writing("L", "◆[@z?]注销或错误ISBN\x1B"));
  EXPECT_GBK_EQ("$QRN$C=L\x1C◆[@z?]注销或错误ISBN\x1B", answer);
}

// The marker stays in the record and is reported behind the warnings already there. The
// bibliographic form closes its message with \x1B; the authority form does not.
TEST(RunConversionTest, EndMarkerInOutputIsWarned) {
  convert::ConversionState s;
  std::string answer = convert::RunConversion(s, "R", "/app", convert::BibliographicForm(),
                                              Writing("L\x1E" "200  @a_END_", "w\x1B"));
  EXPECT_GBK_EQ("$QRN$C=L\x1E" "200  @a_END_\x1Cw\x1B记录中发现_END_\x1B", answer);
  convert::ConversionState a;
  // List errors are set here too, yet the authority answer still carries the record and leaves
  // them out, unlike the bibliographic form.
  std::string authority = convert::RunConversion(a, "R", "/app", convert::AuthorityForm(),
                                                 Writing("L_END_", "", "List(X).txt\x1B"));
  EXPECT_GBK_EQ("$QRN$C=L_END_\x1C记录中发现_END_", authority);
}

// The bytes that shape an answer and a saved record (FS, GS, US, ESC) are
// blanks in every record text the converter sees, the merged author data
// included; one warning, behind the converter's own, names the items. TAB,
// CR and LF are data.
TEST(RunConversionTest, StructureBytesOfValuesAreBlanksAndWarned) {
  struct Case {
    const char* what;
    std::string text;
    bool bibliographic;
    std::string work;       // as the converter sees it
    std::string warnings;   // the answer's, behind the converter's "w" ESC
  } cases[] = {
      {"a title", Items({"TRD=吾輩は猫である\x1DG\x1FU\x1B" "E\tT"}), true, Items({"TRD=吾輩は猫である G U E\tT"}),
       "NII数据中的控制字符已改为空格：[TRD]\x1B"},
      {"an author's place, merged", Items({"AID=DA00000002"}) + "\x1C_DBNAME_=NAME" +
           Items({"ID=DA00000002", "PLACE=東\x1B京", "NOTE=\x1F" "a", ""}),
       true, Items({"AID=DA00000002", "PLACE=東 京"}), "NII数据中的控制字符已改为空格：[PLACE] [NOTE]\x1B"},
      {"FS in an authority record", "_DBNAME_=NAME" + Items({"ID=DA1", "PLACE=東\x1C京"}), false,
       "_DBNAME_=NAME" + Items({"ID=DA1", "PLACE=東 京"}), "NII数据中的控制字符已改为空格：[PLACE]\x1B"},
      {"nothing to blank", Items({"TRD=a\tb\r\nc"}), true, Items({"TRD=a\tb\r\nc"}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    convert::ConversionState s;
    std::string seenWork;
    auto spy = [&](convert::ConversionState& st, std::string_view) {
      seenWork = st.workRecord;
      st.outputRecord = "L";
      st.conversionWarnings = "w\x1B";
    };
    const std::string answer = convert::RunConversion(
        s, c.text, "/app", c.bibliographic ? convert::BibliographicForm() : convert::AuthorityForm(), spy);
    EXPECT_GBK_EQ(c.work, seenWork);
    EXPECT_GBK_EQ("$QRN$C=L\x1Cw\x1B" + c.warnings, answer);
  }
}

// "_END_" made of a trail byte "_" (達 DF 5F) is no marker.
TEST(RunConversionTest, TrailByteUnderscoreIsNoEndMarker) {
  convert::ConversionState s;
  // The bytes of "達END_" are DF 5F 45 4E 44 5F, so a plain byte search would find "_END_" starting
  // in the middle of the character.
  std::string answer = convert::RunConversion(s, "R", "/app", convert::BibliographicForm(),
                                              Writing("L\x1E" "200  @a達END_"));
  EXPECT_GBK_EQ("$QRN$C=L\x1E" "200  @a達END_\x1C", answer);
}

// The answer switches from "$C=" to "$W=" and holds the list errors alone: neither the output "L",
// nor the warning "w", nor an FS is left in it.
TEST(RunConversionTest, ListErrorsReplaceTheRecord) {
  convert::ConversionState s;
  std::string answer = convert::RunConversion(s, "R", "/app", convert::BibliographicForm(),
                                              Writing("L", "w\x1B", "List(Year-Z).txt\x1B"));
  EXPECT_EQ("$QRN$W=List(Year-Z).txt\x1B", answer);
}

TEST(RunConversionTest, ConverterSeesCutRecordAndMergedAuthors) {
  convert::ConversionState s;
  std::string seenWork, seenDir;
  size_t seenAuthors = 0;
  auto spy = [&](convert::ConversionState& st, std::string_view dir) {
    seenWork = st.workRecord;
    seenAuthors = st.linkedAuthorRecords.size();
    seenDir = dir;
    st.outputRecord = "L";
  };
  std::string text = "\x1C" + Items({"AID=DA00000002"}) + "\x1C" + kAuthorB;
  convert::RunConversion(s, text, "/app", convert::BibliographicForm(), spy);
  EXPECT_EQ(Items({"AID=DA00000002", "DATE=1950-"}), seenWork);
  EXPECT_EQ(1u, seenAuthors);
  EXPECT_EQ("/app", seenDir);
  // The authority form takes the whole text as one record; its FS, which
  // would end the answer's record, stands there as a blank.
  convert::ConversionState a;
  convert::RunConversion(a, text, "/app", convert::AuthorityForm(), spy);
  std::string whole = text;
  std::replace(whole.begin(), whole.end(), '\x1C', ' ');
  EXPECT_EQ(whole, seenWork);
  EXPECT_EQ(0u, seenAuthors);
}

}  // namespace
