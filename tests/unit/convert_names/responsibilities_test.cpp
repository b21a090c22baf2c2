// The responsibility collection: names of the built 200 and 225 and of the
// contents works, matched against the author headings for their role words.
#include <gtest/gtest.h>

#include "names_test_util.h"
#include "tests/support/gbk_print.h"

using namespace names_test;

namespace {

// The names and role words of these tests are their own simplified forms,
// so the expected texts do not depend on how the variant table was made.
TEST(ResponsibilitiesTest, PinnedTableRows) {
  Converter c;
  for (std::string word : {"山田太郎", "田中一", "佐々木", "著", "编", "作", "ほか", "等", "共", "合",
                           "日本文学会", "甲", "乙", "丙", "丁", "戊", "题", "丛", "主催"}) {
    EXPECT_GBK_EQ(word, c.rt.SimplifyCharacters(word));
  }
  // The one row the simplification test below relies on.
  EXPECT_GBK_EQ("编", c.rt.SimplifyCharacters("編"));
}

struct Lists {
  std::vector<std::string> names, roles, letters;
};

Lists Collect(const std::string& output, const std::string& work) {
  Converter c;
  c.state.outputRecord = output;
  c.state.workRecord = work;
  c.conv.CollectResponsibilities();
  Lists lists;
  for (const convert::ResponsibleName& entry : c.conv.responsibleNames_) {
    lists.names.push_back(entry.name);
    lists.roles.push_back(entry.role);
    lists.letters.push_back(entry.sourceLetter);
  }
  return lists;
}

void ExpectLists(const Lists& expected, const Lists& actual) {
  ASSERT_EQ(expected.names.size(), actual.names.size());
  for (size_t i = 0; i < expected.names.size(); ++i) {
    EXPECT_GBK_EQ(expected.names[i], actual.names[i]) << "entry " << i;
    EXPECT_GBK_EQ(expected.roles[i], actual.roles[i]) << "entry " << i;
    EXPECT_EQ(expected.letters[i], actual.letters[i]) << "entry " << i;
  }
}

const std::string kYamada = Record({"<AL>", "AHDNG=山田, 太郎", "</AL>"});
const std::string kYamadaTanaka =
    Record({"<AL>", "AHDNG=山田, 太郎", "</AL>", "<AL>", "AHDNG=田中, 一", "</AL>"});

TEST(ResponsibilitiesTest, RoleWordBehindAHeading) {
  ExpectLists({{"山田太郎"}, {"著"}, {"f"}},
              Collect(Output({{"200", "1 @a题@f山田太郎著"}}), kYamada));
}

// Two names of one statement, the role word behind the second: the first
// takes the role word of the next name.
TEST(ResponsibilitiesTest, NameWithoutRoleTakesTheNextOne) {
  ExpectLists({{"山田太郎", "田中一"}, {"编", "编"}, {"f", "f"}},
              Collect(Output({{"200", "1 @a题@f山田太郎, 田中一编"}}), kYamadaTanaka));
}

TEST(ResponsibilitiesTest, FillersBeforeTheRoleWordGo) {
  struct Case {
    std::string statement, role;
  } cases[] = {
      {"山田太郎[ほか]编", "编"}, {"山田太郎 [ほか] 编", "编"}, {"山田太郎等编", "编"},
      {"山田太郎ほか著", "著"},   {"山田太郎 ほか 著", "著"},   {"山田太郎共著", "著"},
      {"山田太郎合著", "著"},     {"山田太郎ほか等共合著", "著"},
      {"山田太郎著", "著"},       {"山田太郎", ""},
  };
  for (const auto& k : cases) {
    Lists got = Collect(Output({{"200", "1 @a题@f" + k.statement}}), kYamada);
    ASSERT_EQ(1u, got.names.size()) << testing_support::Readable(k.statement);
    EXPECT_GBK_EQ("山田太郎", got.names[0]);
    EXPECT_GBK_EQ(k.role, got.roles[0]) << testing_support::Readable(k.statement);
  }
}

// Names and headings are compared in simplified form.
TEST(ResponsibilitiesTest, NamesAreSimplified) {
  ExpectLists({{"山田太郎"}, {"编"}, {"f"}},
              Collect(Output({{"200", "1 @a题@f山田太郎編"}}), kYamada));
}

TEST(ResponsibilitiesTest, SourceLetters) {
  const std::string output = Output({{"200", "1 @a题@f山田太郎著@g田中一编"},
                                     {"225", "2 @a丛@f佐々木作@g日本文学会编"},
                                     {"225", "2 @a二@fLater"}});
  Lists got = Collect(output, Record({}));
  EXPECT_EQ((std::vector<std::string>{"f", "g", "F", "G"}), got.letters);
  ASSERT_EQ(4u, got.names.size());
  EXPECT_GBK_EQ("佐々木作", got.names[2]);  // no heading: the name stays whole
}

TEST(ResponsibilitiesTest, SameNameListedOnceWithItsFirstLetter) {
  const std::string work = Record({"<CW>", "CWT=篇", "CWA=山田太郎", "</CW>", "<AL>",
                                   "AHDNG=山田, 太郎", "</AL>"});
  ExpectLists({{"山田太郎"}, {""}, {"f"}},
              Collect(Output({{"200", "1 @a题@f山田太郎"}}), work));
}

// Every author of a contents work is a name of its own, the first included.
TEST(ResponsibilitiesTest, EveryContentsAuthorIsCollected) {
  const std::string work = Record({"<CW>", "CWT=篇", "CWA=山田太郎 ; 田中一 ; 佐々木", "</CW>",
                                   "<CW>", "CWA=日本文学会；Smith", "</CW>", "<CW>", "CWT=无", "</CW>"});
  Lists got = Collect(Output({}), work);
  EXPECT_EQ((std::vector<std::string>{"山田太郎", "田中一", "佐々木", "日本文学会", "Smith"}),
            got.names);
  EXPECT_EQ((std::vector<std::string>(5, "C")), got.letters);
  EXPECT_EQ((std::vector<std::string>(5, "")), got.roles);
}

TEST(ResponsibilitiesTest, EveryMatchingEntryTakesTheHeading) {
  const std::string output = Output({{"200", "1 @a题@f山田太郎著@g山田太郎编"}});
  ExpectLists({{"山田太郎", "山田太郎"}, {"著", "编"}, {"f", "g"}}, Collect(output, kYamada));
}

TEST(ResponsibilitiesTest, NothingAfterTwoCommasIsRead) {
  Lists got = Collect(Output({{"200", "1 @a题@f山田太郎,,田中一"}}), Record({}));
  EXPECT_EQ((std::vector<std::string>{"山田太郎"}), got.names);
}

// Pieces of brackets or blanks name nobody, and a heading that normalises to
// nothing renames no entry.
TEST(ResponsibilitiesTest, EmptyNamesAndHeadingsAreLeftOut) {
  const std::string work = Record({"<AL>", "AHDNG=(, )", "</AL>", "<AL>", "</AL>"});
  Lists got = Collect(Output({{"200", "1 @a题@f[ ], 山田太郎著, ()"}}), work);
  EXPECT_EQ((std::vector<std::string>{"山田太郎著"}), got.names);
  EXPECT_EQ((std::vector<std::string>{""}), got.roles);
}

TEST(ResponsibilitiesTest, ListsStartEmptyAgain) {
  Converter c;
  c.state.outputRecord = Output({{"200", "1 @a题@f山田太郎"}});
  c.conv.CollectResponsibilities();
  c.conv.CollectResponsibilities();
  EXPECT_EQ(1u, c.conv.responsibleNames_.size());
}

}  // namespace
