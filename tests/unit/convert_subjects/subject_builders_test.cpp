// The subject and classification builders of the serial converter, on a
// work record and a temporary application folder.
#include <gtest/gtest.h>

#include <cstdio>

#include "convert/builders/series_converter.h"
#include "subjects_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using subjects_test::CrLfLines;
using subjects_test::ESC;

constexpr char RS = 0x1E;

// Unlike the Record of series_test, this one also closes the last item with an RS.
std::string Record(std::initializer_list<std::string_view> items) {
  std::string out = "_DBNAME_=SERIAL";
  for (std::string_view item : items) out.append(1, RS).append(item);
  out.push_back(RS);
  return out;
}

// Tag + field text of every field behind the leader.
std::vector<std::string> Fields(const std::string& record) {
  // Tag and text stay joined in one string, so "6060 @a" reads as tag 606, indicators "0 " and the
  // first subfield mark.
  std::vector<std::string> out;
  // The search starts behind the 24 bytes of the leader. A record shorter than that gives npos at
  // once and so an empty list.
  for (size_t p = record.find(RS, 24); p != std::string::npos;) {
    const size_t next = record.find(RS, p + 1);
    // For the last field there is no next RS, and npos as the length takes the rest of the record.
    out.push_back(record.substr(p + 1, next == std::string::npos ? next : next - p - 1));
    p = next;
  }
  return out;
}

// The members are built in the order they are declared: the converter comes last because it is
// given both the state and the path of the folder.
struct BuilderRun {
  explicit BuilderRun(std::string work, bool withLists = true) {
    if (withLists) {
      // Empty files stand for lists without entries. They keep listErrors empty, since a list file
      // that is not there would be named in it. A test can still replace or remove one before
      // Build, because the lists are read while the builder runs.
      for (const char* name : subjects_test::kListNames) app.Write(subjects_test::ListFile(name), "");
    }
    convert::BuildPunctuationGroups(state);
    state.workRecord = std::move(work);
    // The leader has to be in place before a builder runs, as Fields skips the first 24 bytes.
    converter.SetLeader();
  }
  std::vector<std::string> Build(void (convert::CSeriesConverter::*builder)()) {
    (converter.*builder)();
    return Fields(state.outputRecord);
  }
  testing_support::TempAppDir app;
  convert::ConversionState state;
  convert::CSeriesConverter converter{state, app.path()};
};

using Fs = std::vector<std::string>;

void ExpectFields(const Fs& expected, const Fs& actual) {
  // The sizes must agree before the loop indexes both lists with one counter; on a mismatch the
  // ASSERT leaves this helper, and the calling test goes on.
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_GBK_EQ(expected[i], actual[i]);
}

TEST(SubjectBuildersTest, OneFieldPerGroupInTagOrder) {
  // The 607 group stands first in the record but last in the output, while the two 606 fields keep
  // their record order. Items may come in any order within a group. The third group has neither
  // SHK nor SHT: it becomes a 606, and "_END_" shows up as its system.
  BuilderRun run(Record({"<SH>", "SHK=G", "SHD=遠野市", "SHR=トオノシ", "SHT=BSH", "</SH>", "<SH>",
                  "SHT=BSH", "SHD=民間伝承--岩手県", "SHR=ミンカン デンショウ--イワテケン",
                  "SHK=K", "</SH>", "<SH>", "SHD=日本", "</SH>"}));
  // With 岩手県 listed as a place, the subdivision becomes @y instead of @x.
  run.app.Write(subjects_test::ListFile("Zone-Y"), CrLfLines({"岩手県"}));
  ExpectFields({"6060 @a民間伝承@Aミンカン デンショウ@y岩手県@2BSH", "6060 @a日本@2_END_",
                "607  @a遠野市@Aトオノシ@2BSH"},
               run.Build(&convert::CSeriesConverter::AddSubjectFields));
  EXPECT_EQ("", run.state.listErrors);
}

// A missing list file is named once for every group, though the lists are read
// once; a record without <SH> groups reads none.
TEST(SubjectBuildersTest, MissingListNamedOncePerGroup) {
  BuilderRun run(Record({"<SH>", "SHD=A", "</SH>", "<SH>", "SHD=B", "</SH>", "<SH>", "SHD=C", "</SH>"}));
  // The constructor has written all the lists, so exactly one is missing now.
  std::remove(run.app.File(subjects_test::ListFile("Person-A")).c_str());
  run.Build(&convert::CSeriesConverter::AddSubjectFields);
  const std::string one = std::string("List(Person-A).txt") + ESC;
  EXPECT_EQ(one + one + one, run.state.listErrors);

  // No list file exists here, so an attempt to load them would show up in listErrors.
  BuilderRun none(Record({"ID=X"}), /*withLists=*/false);
  EXPECT_TRUE(none.Build(&convert::CSeriesConverter::AddSubjectFields).empty());
  EXPECT_EQ("", none.state.listErrors);
}

TEST(SubjectBuildersTest, ClassificationFields) {
  struct Case {
    const char* what;
    std::vector<std::string> groups;  // CLSK=, CLSD= per group ("" = absent)
    Fs fields;
  };
  // An empty argument leaves the whole item out instead of writing it without a value. The lambda
  // returns a copy of g, as its deduced return type drops the reference that append gives.
  auto group = [](std::string_view kind, std::string_view number) {
    std::string g = "<CLS>";
    if (!kind.empty()) g.append(1, RS).append("CLSK=").append(kind);
    if (!number.empty()) g.append(1, RS).append("CLSD=").append(number);
    return g.append(1, RS).append("</CLS>");
  };
  // The order of the groups matters for one number under two editions: NDC8 followed by NDC9
  // leaves the NDC9 field alone, but NDC9 followed by NDC8 keeps both. The NDC fields come ahead
  // of the other 686 fields even when their group stands last. UDCX matches no scheme, so a longer
  // name starting with UDC is not enough.
  const Case cases[] = {
      {"edition 8 then 9 of one number", {group("NDC8", "913.6"), group("NDC9", "913.6")},
       {"686  @a913.6@2NDC9"}},
      {"edition 9 then 8", {group("NDC9", "913.6"), group("NDC8", "913.6")},
       {"686  @a913.6@2NDC9", "686  @a913.6@2NDC8"}},
      {"different numbers", {group("NDC8", "913.6"), group("NDC9", "913.7")},
       {"686  @a913.6@2NDC8", "686  @a913.7@2NDC9"}},
      {"UDC, Dewey, LCC", {group("UDC", "52"), group("DC22", "520"), group("LCC", "QB43")},
       {"675  @a52@vUDC", "676  @a520@vDC22", "680  @aQB43@vLCC"}},
      {"NDC ahead of NLM and NDL",
       {group("NLM", "WB100"), group("NDLC", "KH464"), group("NDC9", "810.2")},
       {"686  @a810.2@2NDC9", "686  @aWB100@2NLM", "686  @aKH464@2NDLC"}},
      {"NDC without a number", {group("NDC", "")}, {"686  @2NDC"}},
      {"unknown and absent schemes", {group("XYZ", "1"), group("", "2"), group("UDCX", "3")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string work = "_DBNAME_=SERIAL";
    // Here no RS follows the last </CLS>, so the final group ends with the record itself.
    for (const std::string& g : c.groups) work.append(1, RS).append(g);
    BuilderRun run(work);
    ExpectFields(c.fields, run.Build(&convert::CSeriesConverter::AddClassificationFields));
  }
}

TEST(SubjectBuildersTest, ClcNumbers) {
  // Each <CLN> gives a 690, even one without items, which leaves just the indicators "0 ". A
  // missing CLNV drops @v.
  BuilderRun run(Record({"<CLN>", "CLNN=I313.45", "CLNV=5", "</CLN>", "<CLN>", "CLNN=G25", "</CLN>",
                  "<CLN>", "</CLN>"}));
  ExpectFields({"6900 @aI313.45@v5", "6900 @aG25", "6900 "},
               run.Build(&convert::CSeriesConverter::AddClcNumber));
}

}  // namespace
