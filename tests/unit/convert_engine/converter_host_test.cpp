// The converter entry on the hidden host dialog (headless backend): what the
// converter is given, and that every call starts from a fresh state.
#include <gtest/gtest.h>

#include <algorithm>

#include "convert/engine/converter_host.h"
#include "convert/engine/record_text.h"
#include "engine_test_util.h"
#include "nii_fixture.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;

namespace {

// What the converter found on entry, copied out so that the tests can check it after the call has
// returned.
struct Seen {
  std::string workRecord, applicationDirectory;
  size_t authors = 0;
  bool variantTable = false;
  bool freshState = false;
};

convert::ConvertFunction Spy(Seen& seen) {
  return [&seen](convert::ConversionState& s, std::string_view dir) {
    seen.workRecord = s.workRecord;
    seen.applicationDirectory = dir;
    seen.authors = s.linkedAuthorRecords.size();
    seen.variantTable = s.variantTableBuilt;
    seen.freshState = s.outputRecord.empty() && s.conversionWarnings.empty() &&
                      s.listErrors.empty() && s.punctuationGroups.empty();
    s.outputRecord = "00000nas0 2200000   45  ";
    s.conversionWarnings = "w\x1B";
  };
}

// Content of the nth AL group, counted from 0, with the RS in front of each item kept, so it
// compares directly with Items().
std::string AuthorGroup(const std::string& record, int n) {
  Toolkit t;
  return t.rt.GetGroup(record, RS, "<AL>", "</AL>", n);
}

TEST(ConverterHostTest, MergesTheMatchingAuthorAndAnswers) {
  Seen seen;
  const std::string record = LoadNiiFixture("serial_with_two_authors.txt");
  std::string answer =
      convert::RunConverterPlugin("/app◎" + record, convert::BibliographicForm(), Spy(seen));
  // The answer is the prefix, the output record, an FS and the warnings, the last three being what
  // Spy left in the state plus the separator.
  EXPECT_EQ(std::string("$QRN$C=00000nas0 2200000   45  \x1Cw\x1B"), answer);
  EXPECT_EQ("/app", seen.applicationDirectory);
  EXPECT_EQ(2u, seen.authors);
  EXPECT_TRUE(seen.variantTable);
  EXPECT_TRUE(seen.freshState);
  // The third chunk's TYPE, PLACE and DATE, in this order, behind the id;
  // the second chunk has another id, and the other AID gets nothing.
  EXPECT_GBK_EQ(Items({"AHDNG=山田, 太郎", "AID=DA00000001", "TYPE=P", "PLACE=東京", "DATE=1920-"}),
                AuthorGroup(seen.workRecord, 0));
  EXPECT_GBK_EQ(Items({"AHDNG=食品の危害分析研究会", "AID=DA00000002"}),
                AuthorGroup(seen.workRecord, 1));
}

// An FS in front of the record must not produce an empty work record: the first chunk with text is
// still the work record and one author remains. The short id gets no author items merged behind
// it.
TEST(ConverterHostTest, LeadingFsAndShortAid) {
  Seen seen;
  const std::string record = LoadNiiFixture("serial_short_aid.txt");
  convert::RunConverterPlugin("/app◎\x1C" + record, convert::BibliographicForm(), Spy(seen));
  EXPECT_EQ(1u, seen.authors);
  EXPECT_EQ(0u, seen.workRecord.rfind("_DBNAME_=SERIAL", 0));
  EXPECT_EQ(Items({"AID=DA1"}), AuthorGroup(seen.workRecord, 0));
}

// Without the ◎ separator the record is empty, yet the converter still runs: its output and
// warning are in the answer.
TEST(ConverterHostTest, NoRecordTextConvertsAnEmptyRecord) {
  Seen seen;
  std::string answer = convert::RunConverterPlugin("/app", convert::BibliographicForm(), Spy(seen));
  EXPECT_EQ("", seen.workRecord);
  EXPECT_EQ(std::string("$QRN$C=00000nas0 2200000   45  \x1Cw\x1B"), answer);
}

TEST(ConverterHostTest, AuthorityFormTakesTheWholeText) {
  Seen seen;
  const std::string record = LoadNiiFixture("serial_with_two_authors.txt");
  convert::RunConverterPlugin("/app◎" + record, convert::AuthorityForm(), Spy(seen));
  // Not cut at FS; each FS, which would end the answer's record, is a blank.
  std::string whole = record;
  std::replace(whole.begin(), whole.end(), '\x1C', ' ');
  EXPECT_EQ(whole, seen.workRecord);
  EXPECT_EQ(0u, seen.authors);
  EXPECT_FALSE(seen.variantTable);
}

// Spy leaves an output record and a warning behind in the first call. If the second call reused
// that state, its freshState would be false.
TEST(ConverterHostTest, EveryCallStartsFresh) {
  Seen first, second;
  convert::RunConverterPlugin("/a◎R", convert::BibliographicForm(), Spy(first));
  convert::RunConverterPlugin("/b◎S", convert::BibliographicForm(), Spy(second));
  EXPECT_TRUE(first.freshState);
  EXPECT_TRUE(second.freshState);
  EXPECT_EQ("S", second.workRecord);
  EXPECT_EQ("/b", second.applicationDirectory);
}

}  // namespace
