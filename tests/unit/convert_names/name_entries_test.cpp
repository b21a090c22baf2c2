// The name heading fields 701/702 and 711/712 and their warnings.
#include <gtest/gtest.h>

#include "names_test_util.h"
#include "tests/support/gbk_print.h"

using namespace names_test;
using convert::SubfieldStop;

namespace {

std::string Person(std::string_view heading, std::string_view af = {}, bool withAf = false) {
  std::string g = Items({"<AL>"});
  g += Items({std::string("AHDNG=").append(heading)});
  if (withAf) g += Items({std::string("AF=").append(af)});
  return g + Items({"</AL>"});
}

// Runs the collection and both name builders as ConvertRecord does.
Converter Names(const std::string& output, const std::string& work) {
  Converter c;
  c.state.outputRecord = output;
  c.state.workRecord = work;
  c.conv.CollectResponsibilities();
  c.conv.AddPersonalNameEntries();
  c.conv.AddCorporateNameEntries();
  return c;
}

std::string Warning(std::string_view name) { return "●[" + std::string(name) + "]增加责任者\x1B"; }

TEST(PersonalNameEntriesTest, ExactFieldAndWarning) {
  const std::string work = Record({"<AL>", "AID=DA00223011", "TYPE=p", "DATE=1867-1916",
                                   "AHDNG=夏目, 漱石", "AHDNGR=ナツメ, ソウセキ", "AF=作", "</AL>"});
  Converter c = Names(Output({}), work);
  EXPECT_EQ((std::vector<std::string>{"701"}), Tags(c.state));
  EXPECT_GBK_EQ(" 0@a夏目漱石,@Aナツメ ソウセキ@f1867-1916@3DA00223011@4作",
                Fields(c.state, "701").at(0));
  EXPECT_GBK_EQ(Warning("夏目漱石"), c.state.conversionWarnings);
}

TEST(PersonalNameEntriesTest, WesternHeading) {
  const std::string work = Record({"<AL>", "AHDNG=Smith,  John (John Henry), 1950-",
                                   "AHDNGR=スミス, ジョン", "</AL>"});
  Converter c = Names(Output({}), work);
  EXPECT_GBK_EQ(" 1@aSmith,@Aスミス ジョン@bJohn@gJohn Henry,@f1950-", Fields(c.state, "701").at(0));
  EXPECT_GBK_EQ(Warning("Smith John John Henry"), c.state.conversionWarnings);
}

// The first person and every next one of the same role are 701; the first
// change of role switches to 702 for the rest of the record.
TEST(PersonalNameEntriesTest, TagsByRoleChanges) {
  using Tagged = std::vector<std::pair<std::string, std::string>>;  // name, tag in group order
  struct Case {
    const char* what;
    std::string output, work;
    Tagged expected;
  } cases[] = {
      {"AF X, X, Y, X", Output({}),
       Record({}) + Person("甲", "著", true) + Person("乙", "著", true) + Person("丙", "编", true) +
           Person("丁", "著", true),
       {{"甲", "701"}, {"乙", "701"}, {"丙", "702"}, {"丁", "702"}}},
      {"three in the 200 $f with one role, then one in $g with another",
       Output({{"200", "1 @a题@f甲, 乙, 丙著@g丁编"}}),
       Record({}) + Person("甲") + Person("乙") + Person("丙") + Person("丁"),
       {{"甲", "701"}, {"乙", "701"}, {"丙", "701"}, {"丁", "702"}}},
      {"the first person only in a $g", Output({{"200", "1 @a题@f甲著@g乙编"}}),
       Record({}) + Person("乙") + Person("甲"), {{"乙", "702"}, {"甲", "702"}}},
      {"a person of the 225 $f", Output({{"200", "1 @a题"}, {"225", "2 @a丛@f甲编"}}),
       Record({}) + Person("甲"), {{"甲", "702"}}},
      {"a person of a contents work", Output({}),
       Record({"<CW>", "CWA=甲著", "</CW>"}) + Person("甲"), {{"甲", "702"}}},
      {"a person found nowhere, then another", Output({}),
       Record({}) + Person("甲") + Person("乙"), {{"甲", "701"}, {"乙", "701"}}},
      {"found nowhere after a role", Output({{"200", "1 @a题@f甲著"}}),
       Record({}) + Person("甲") + Person("乙"), {{"甲", "701"}, {"乙", "702"}}},
      {"the same role in $g as in $f", Output({{"200", "1 @a题@f甲著@g乙著"}}),
       Record({}) + Person("甲") + Person("乙"), {{"甲", "701"}, {"乙", "701"}}},
  };
  for (const auto& k : cases) {
    Converter c = Names(k.output, k.work);
    // Fields of one tag stand in production order.
    std::vector<std::string> expected701, expected702, got701, got702;
    for (const auto& [name, tag] : k.expected) (tag == "701" ? expected701 : expected702).push_back(name);
    for (const std::string& f : Fields(c.state, "701"))
      got701.push_back(c.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 0));
    for (const std::string& f : Fields(c.state, "702"))
      got702.push_back(c.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 0));
    EXPECT_EQ(expected701, got701) << k.what;
    EXPECT_EQ(expected702, got702) << k.what;
  }
}

// The order of production shows in the warnings, one per field.
TEST(PersonalNameEntriesTest, OneWarningPerFieldInGroupOrder) {
  Converter c = Names(Output({}), Record({}) + Person("甲", "著", true) + Person("乙", "编", true));
  EXPECT_GBK_EQ(Warning("甲") + Warning("乙"), c.state.conversionWarnings);
  EXPECT_GBK_EQ(" 0@a甲@4著", Fields(c.state, "701").at(0));
  EXPECT_GBK_EQ(" 0@a乙@4编", Fields(c.state, "702").at(0));
}

TEST(PersonalNameEntriesTest, RoleFromTheStatement) {
  Converter c = Names(Output({{"200", "1 @a题@f山田太郎, 田中一编"}}),
                      Record({}) + Person("山田, 太郎") + Person("田中, 一"));
  EXPECT_EQ((std::vector<std::string>{" 0@a山田太郎@4编", " 0@a田中一@4编"}), Fields(c.state, "701"));
}

TEST(PersonalNameEntriesTest, WhichGroupsArePersons) {
  const std::string work = Record({"<AL>", "TYPE=p", "AHDNG=甲", "</AL>", "<AL>", "AHDNG=乙",
                                   "</AL>", "<AL>", "TYPE=c", "AHDNG=丙", "</AL>", "<AL>",
                                   "TYPE=P", "AHDNG=丁", "</AL>", "<AL>", "TYPE=", "AHDNG=戊",
                                   "</AL>"});
  Converter c;
  c.state.workRecord = work;
  c.conv.AddPersonalNameEntries();
  EXPECT_EQ((std::vector<std::string>{" 0@a甲", " 0@a乙"}), Fields(c.state, "701"));
}

// A person group without a heading names nobody: no field, no warning, and
// the next person is not shifted.
TEST(PersonalNameEntriesTest, GroupWithoutHeadingIsSkipped) {
  const std::string work = Record({"<AL>", "AHDNG=甲", "AF=著", "</AL>", "<AL>", "AID=DA1",
                                   "AF=编", "</AL>", "<AL>", "AHDNG=乙", "AF=著", "</AL>"});
  Converter c;
  c.state.workRecord = work;
  c.conv.AddPersonalNameEntries();
  EXPECT_EQ((std::vector<std::string>{" 0@a甲@4著", " 0@a乙@4著"}), Fields(c.state, "701"));
  EXPECT_GBK_EQ(Warning("甲") + Warning("乙"), c.state.conversionWarnings);
}

// An item given twice in a group: the first one counts.
TEST(PersonalNameEntriesTest, FirstOfRepeatedItemsCounts) {
  const std::string work =
      Record({"<AL>", "TYPE=p", "AHDNG=甲", "AHDNGR=コウ", "AID=DA1", "AF=著", "TYPE=c", "AHDNG=乙",
              "AHDNGR=オツ", "AID=DA2", "AF=编", "</AL>", "<AL>", "TYPE=c", "AHDNG=丙", "TYPE=p",
              "</AL>"});
  Converter c = Names(Output({}), work);
  EXPECT_EQ((std::vector<std::string>{" 0@a甲@Aコウ@3DA1@4著"}), Fields(c.state, "701"));
  EXPECT_EQ((std::vector<std::string>{"02@a丙"}), Fields(c.state, "711"));
  EXPECT_GBK_EQ(Warning("甲") + Warning("丙"), c.state.conversionWarnings);
}

// The authority id and the role go in front of a greater digit subfield
// that the heading itself brought in, and behind a smaller one.
TEST(PersonalNameEntriesTest, IdAndRoleSortAmongDigitSubfieldsOfTheHeading) {
  const struct {
    const char* heading;
    const char* field;
  } cases[] = {
      {"AHDNG=Smith@5", " 1@aSmith@3DA1@4著@5"},
      {"AHDNG=Smith@1", " 1@aSmith@1@3DA1@4著"},
      {"AHDNG=Smith@3x", " 1@aSmith@3x@3DA1@4著"},
  };
  for (const auto& c : cases) {
    const std::string work = Record({"<AL>", c.heading, "AID=DA1", "AF=著", "</AL>"});
    Converter conv = Names(Output({}), work);
    EXPECT_EQ((std::vector<std::string>{c.field}), Fields(conv.state, "701")) << c.heading;
  }
}

// A digit subfield that the group's date or id brings into the field counts
// as one of the heading does.
TEST(PersonalNameEntriesTest, IdAndRoleSortAmongDigitSubfieldsOfTheDateAndId) {
  const struct {
    std::string work;
    const char* field;
  } cases[] = {
      {Record({"<AL>", "AHDNG=Smith", "DATE=1900@5", "AID=DA1", "AF=著", "</AL>"}),
       " 1@aSmith,@f1900@3DA1@4著@5"},
      // The id's own "@5" stands behind the "@3": the role goes in front of it.
      {Record({"<AL>", "AHDNG=Smith", "AID=DA1@5", "AF=著", "</AL>"}), " 1@aSmith@3DA1@4著@5"},
      {Record({"<AL>", "AHDNG=Smith", "AID=DA1", "AF=著", "</AL>"}), " 1@aSmith@3DA1@4著"},
  };
  for (const auto& c : cases) {
    Converter conv = Names(Output({}), c.work);
    EXPECT_EQ((std::vector<std::string>{c.field}), Fields(conv.state, "701"))
        << testing_support::Readable(c.work);
  }
}

// The builders follow the work record as it is when they run, also when it
// was changed in place (same length, same buffer) since the collection.
TEST(PersonalNameEntriesTest, BuildersFollowAWorkRecordChangedInPlace) {
  Converter c = Names(Output({}), Record({"<AL>", "TYPE=p", "AHDNG=甲", "</AL>"}));
  ASSERT_EQ((std::vector<std::string>{" 0@a甲"}), Fields(c.state, "701"));
  std::string& work = c.state.workRecord;
  const char* const buffer = work.data();
  work.replace(work.find("TYPE=p"), 6, "TYPE=c");
  work.replace(work.find("甲"), 2, "乙");
  ASSERT_EQ(buffer, work.data());
  c.state.outputRecord = Output({});
  c.conv.AddPersonalNameEntries();
  c.conv.AddCorporateNameEntries();
  EXPECT_TRUE(Fields(c.state, "701").empty());
  EXPECT_EQ((std::vector<std::string>{"02@a乙"}), Fields(c.state, "711"));
}

// One converter run again over other input: the heading forms it keeps
// between the collection and the builders follow the record and the table,
// so heading and statement are always compared in the same form.
TEST(PersonalNameEntriesTest, ConverterRunAgainFollowsItsInput) {
  Converter c;
  auto run = [&c](const std::string& work) {
    c.state.outputRecord = Output({{"200", "1 @a题@f山田太郎編著"}});
    c.state.workRecord = work;
    c.state.conversionWarnings.clear();
    c.conv.CollectResponsibilities();
    c.conv.AddPersonalNameEntries();
    return Fields(c.state, "701");
  };
  const std::string yamada = Record({}) + Person("山田, 太郎編");
  EXPECT_EQ((std::vector<std::string>{" 0@a山田太郎編@4著"}), run(yamada));
  c.state.variantTableBuilt = false;  // 編 stays as written on both sides
  EXPECT_EQ((std::vector<std::string>{" 0@a山田太郎編@4著"}), run(yamada));
  EXPECT_EQ((std::vector<std::string>{" 0@a田中一"}), run(Record({}) + Person("田中, 一")));
  EXPECT_GBK_EQ(Warning("田中一"), c.state.conversionWarnings);
}

TEST(CorporateNameEntriesTest, BodiesAndMeetings) {
  const std::string work =
      Record({"<AL>", "TYPE=c", "AHDNG= 日本図書館協会 ", "AHDNGR=ニホン, トショカン", "AID=DA00021940",
              "AF=编", "</AL>", "<AL>", "TYPE=m", "AHDNG=国際会議 (第1回 : 1990 : 東京)", "AF=主催",
              "</AL>", "<AL>", "AHDNG=山田, 太郎", "</AL>", "<AL>", "TYPE=c", "AHDNG=日本文学会",
              "AF=编", "</AL>"});
  Converter c = Names(Output({}), work);
  EXPECT_EQ((std::vector<std::string>{"02@a日本図書館協会@Aニホン, トショカン@3DA00021940@4编"}),
            Fields(c.state, "711"));
  EXPECT_EQ((std::vector<std::string>{"02@a国際会議 (第1回 : 1990 : 東京)@4主催", "02@a日本文学会@4编"}),
            Fields(c.state, "712"));
  // The person's warning comes first: persons are built before bodies.
  EXPECT_GBK_EQ(Warning("山田太郎") + Warning("日本図書館協会") +
                    Warning("国際会議第1回 : 1990 : 東京") + Warning("日本文学会"),
                c.state.conversionWarnings);
}

TEST(CorporateNameEntriesTest, RoleFromTheStatementAndNoTypeSkipped) {
  const std::string work = Record({"<AL>", "TYPE=c", "AHDNG=日本文学会", "</AL>", "<AL>",
                                   "AHDNG=佐々木", "</AL>", "<AL>", "TYPE=c", "</AL>"});
  Converter c = Names(Output({{"200", "1 @a题@f日本文学会编"}}), work);
  EXPECT_EQ((std::vector<std::string>{"02@a日本文学会@4编"}), Fields(c.state, "711"));
  EXPECT_TRUE(Fields(c.state, "712").empty());
}

}  // namespace
