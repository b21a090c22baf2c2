// The note and linking fields: 300, 327, the <BHNT> links, 410 and 423.
#include <gtest/gtest.h>

#include "names_test_util.h"
#include "tests/support/gbk_print.h"

using namespace names_test;

namespace {

TEST(GeneralNotesTest, OneFieldPerNoteInItemOrder) {
  Converter c;
  // The empty NOTE= still makes a field. Its text "  @a" is not an empty string, so Fields, which
  // stops at the first empty result, reads on to the third note.
  c.state.workRecord = Record({"NOTE=月刊", "ID=AN1", "NOTE=", "NOTE=休刊: 2019年12月"});
  c.conv.AddGeneralNotes();
  EXPECT_EQ((std::vector<std::string>{"  @a月刊", "  @a", "  @a休刊: 2019年12月"}),
            Fields(c.state, "300"));
}

// The expected texts show how the pieces join. A work gives @a and its title, then " / ", its
// authors and a "." that stays while another piece follows: 篇一 with its authors keeps the "."
// before 上巻 but loses it when it stands alone. Volumes are parted by " ;". A work without CWT gets
// no @a, which leaves two blanks in "1  / 山田太郎": the second indicator and the blank that opens " /
// ".
TEST(ContentsNoteTest, Table) {
  struct Case {
    const char* what;
    std::string work, note;  // note empty: no 327
  } cases[] = {
      {"two works, the second without authors",
       Record({"<CW>", "CWT=篇一", "CWA=山田太郎", "</CW>", "<CW>", "CWT=篇二", "</CW>"}),
       "1 @a篇一 / 山田太郎.@a篇二"},
      {"one work with authors: the final '.' goes",
       Record({"<CW>", "CWT=篇一", "CWA=山田太郎", "</CW>"}), "1 @a篇一 / 山田太郎"},
      {"volumes in Japanese characters join, those in ASCII do not",
       Record({"<VOLG>", "VOL=v. 1", "</VOLG>", "<VOLG>", "VOL=上巻", "</VOLG>", "<VOLG>",
               "VOL=下巻", "</VOLG>", "<VOLG>", "ISBN=1", "</VOLG>"}),
       "1 @a上巻 ;@a下巻"},
      {"works and volumes",
       Record({"<CW>", "CWT=篇一", "CWA=山田太郎", "</CW>", "<VOLG>", "VOL=上巻", "</VOLG>"}),
       "1 @a篇一 / 山田太郎.@a上巻"},
      {"a work of authors only", Record({"<CW>", "CWA=山田太郎", "</CW>"}), "1  / 山田太郎"},
      {"an empty work", Record({"<CW>", "</CW>"}), ""},
      {"ASCII volumes only", Record({"<VOLG>", "VOL=no. 1", "</VOLG>"}), ""},
      {"nothing", Record({}), ""},
  };
  for (const auto& k : cases) {
    Converter c;
    c.state.workRecord = k.work;
    c.conv.AddContentsNote();
    // An empty note leaves this list empty, so those cases require that no 327 is written at all.
    std::vector<std::string> expected;
    if (!k.note.empty()) expected.push_back(k.note);
    EXPECT_EQ(expected, Fields(c.state, "327")) << k.what;
  }
}

// Builds one <BHNT> group. An empty argument leaves its item out altogether, so the tests with a
// missing part see an absent item, not an empty one such as "BHTR=".
std::string Link(std::string_view kind, std::string_view id, std::string_view title) {
  std::string g = Items({"<BHNT>"});
  if (!kind.empty()) g += Items({"BHK=" + std::string(kind)});
  if (!id.empty()) g += Items({"BHBID=" + std::string(id)});
  if (!title.empty()) g += Items({"BHTR=" + std::string(title)});
  return g + Items({"</BHNT>"});
}

TEST(SerialLinksTest, EachKindItsTag) {
  struct Case {
    std::string kind, tag;
  } cases[] = {{"CF", "430"}, {"CS", "440"}, {"SF", "431"}, {"SS", "441"},
               {"AF", "434"}, {"AS", "444"}, {"?F", "520"}};
  for (const auto& k : cases) {
    Converter c;
    c.state.workRecord = Record({}) + Link(k.kind, "AN00000001", "前誌");
    c.conv.AddSerialLinks();
    EXPECT_EQ((std::vector<std::string>{k.tag}), Tags(c.state)) << k.kind;
    // Behind @1 stands a whole embedded field with tag, two indicators and subfields: 035 with two
    // blanks and the id after (NII), then 200 with "1 " and the title. If the field is missing,
    // at(0) throws and the test fails instead of reading past the vector.
    EXPECT_GBK_EQ(" 1@1035  @a(NII)AN00000001@12001 @a前誌", Fields(c.state, k.tag).at(0));
  }
}

TEST(SerialLinksTest, TitleMarksAndMissingParts) {
  Converter c;
  // In BHTR " / " becomes @f and " . " becomes @i, before the slash as well as after it, so the CF
  // title yields @a, @i, @f, @i.
  c.state.workRecord = Record({}) + Link("CS", "AN1", "後誌 / 日本学会") +
                       Link("CF", "AN2", "会報 . 第2部 / 協会 . 別冊") + Link("SF", "AN3", "") +
                       Link("SS", "", "無ID");
  c.conv.AddSerialLinks();
  // The groups come as CS, CF, SF, SS, but the fields stand in tag order. SS has no BHBID and
  // makes no 441, while SF without a title keeps its 035 part and loses just the embedded 200.
  EXPECT_EQ((std::vector<std::string>{"430", "431", "440"}), Tags(c.state));
  EXPECT_GBK_EQ(" 1@1035  @a(NII)AN1@12001 @a後誌@f日本学会", Fields(c.state, "440").at(0));
  EXPECT_GBK_EQ(" 1@1035  @a(NII)AN2@12001 @a会報@i第2部@f協会@i別冊", Fields(c.state, "430").at(0));
  EXPECT_GBK_EQ(" 1@1035  @a(NII)AN3", Fields(c.state, "431").at(0));
}

// A group of no known kind makes no field and does not take the tag of the
// group before it.
TEST(SerialLinksTest, AbsentOrUnknownKindIsSkipped) {
  Converter c;
  // Case counts in a kind, so "cf" is as unknown as "ZZ". The AS group at the end shows that a
  // skipped group does not stop the loop.
  c.state.workRecord = Record({}) + Link("CF", "AN1", "甲") + Link("", "AN2", "乙") +
                       Link("ZZ", "AN3", "丙") + Link("cf", "AN4", "丁") + Link("AS", "AN5", "戊");
  c.conv.AddSerialLinks();
  EXPECT_EQ((std::vector<std::string>{"430", "444"}), Tags(c.state));
}

TEST(SeriesLinkTest, FirstSeriesOnly) {
  Converter c;
  // The link is made from a 225 already in the output record, so the series fields have to be
  // built before AddSeriesLink runs. The subfields are carried over, but the indicators "2 " give
  // way to the "1 " of the embedded 200.
  c.state.outputRecord = Output({{"225", "2 @a丛书@v3"}, {"225", "2 @a其他"}});
  c.conv.AddSeriesLink();
  EXPECT_EQ((std::vector<std::string>{" 0@12001 @a丛书@v3"}), Fields(c.state, "410"));

  Converter none;
  none.state.outputRecord = Output({{"200", "1 @a题"}});
  none.conv.AddSeriesLink();
  EXPECT_TRUE(Fields(none.state, "410").empty());
}

std::vector<std::string> IssuedWith(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  Converter c;
  c.state.outputRecord = Output(fields);
  c.conv.AddIssuedWithLinks();
  return Fields(c.state, "423");
}

TEST(IssuedWithLinksTest, FurtherTitlesTakeTheFirstAuthor) {
  // The titles after the first @a are linked without comparing the statement: R matches no name,
  // yet Smith is taken. The name is cut to its @a, loses its comma and gets the indicators " 0",
  // so " 1@aSmith,@bJohn" ends as " 0@aSmith".
  EXPECT_EQ((std::vector<std::string>{" 0@12001 @aT2@1701 0@aSmith", " 0@12001 @aT3@1701 0@aSmith"}),
            IssuedWith({{"200", "1 @aT1@aT2@aT3@fR"}, {"701", " 1@aSmith,@bJohn"},
                        {"701", " 1@aJones"}}));
  // Without a 701 the 711 supplies the name, although a 702 stands before it.
  EXPECT_EQ((std::vector<std::string>{" 0@12001 @aT2@1711 0@a日本文学会"}),
            IssuedWith({{"200", "1 @aT1@aT2"}, {"702", " 0@a甲"}, {"711", "02@a日本,文学会"}}));
  // No name field at all: the title alone.
  EXPECT_EQ((std::vector<std::string>{" 0@12001 @aT2"}), IssuedWith({{"200", "1 @aT1@aT2"}}));
  EXPECT_TRUE(IssuedWith({{"200", "1 @aT1@fR"}}).empty());
  EXPECT_TRUE(IssuedWith({}).empty());
}

// A title in @c is a further work, and the @f behind it is its own statement. A name field is
// taken when its name is a prefix of that statement: 甲 and 甲乙 both begin 甲乙著, 丙 does not. Unlike
// the names given to further titles, these keep their indicators, as in " 1@a乙" and "02@a学会".
TEST(IssuedWithLinksTest, FurtherWorksTakeTheNamesTheirStatementBeginsWith) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string_view, std::string_view>> fields;
    std::vector<std::string> links;
  } cases[] = {
      {"the second 702 only",
       {{"200", "1 @aT1@fX1@cT2@f乙编"}, {"702", " 0@a甲"}, {"702", " 1@a乙"}},
       {" 0@12001 @aT2@1702 1@a乙"}},
      {"701 matches end the search",
       {{"200", "1 @aT1@cT2@f甲, 乙著"}, {"701", " 0@a甲"}, {"702", " 0@a乙"}, {"711", "02@a甲"}},
       {" 0@12001 @aT2@1701 0@a甲"}},
      {"every matching field of the tag",
       {{"200", "1 @aT1@cT2@f甲乙著"}, {"701", " 0@a甲"}, {"701", " 0@a甲乙"}, {"701", " 0@a丙"}},
       {" 0@12001 @aT2@1701 0@a甲@1701 0@a甲乙"}},
      {"bodies after persons, 712 last",
       {{"200", "1 @aT1@cT2@f学会编"}, {"701", " 0@a甲"}, {"712", "02@a学会"}},
       {" 0@12001 @aT2@1712" "02@a学会"}},
      {"brackets go before the comparison",
       {{"200", "1 @aT1@cT2@f[甲]著"}, {"701", " 0@a甲"}}, {" 0@12001 @aT2@1701 0@a甲"}},
      // 郵 is E0 5D: its trail byte is a "]" that must not be removed.
      {"a trail byte that looks like a bracket",
       {{"200", "1 @aT1@cT2@f郵便協会编"}, {"711", "02@a郵便協会"}},
       {" 0@12001 @aT2@1711" "02@a郵便協会"}},
      {"no match, no statement",
       {{"200", "1 @aT1@cT2@f丙著@cT3"}, {"701", " 0@a甲"}},
       {" 0@12001 @aT2", " 0@12001 @aT3"}},
      {"an empty name matches nothing",
       {{"200", "1 @aT1@cT2@f丙著"}, {"701", " 0@a"}, {"702", " 0@a丙"}},
       {" 0@12001 @aT2@1702 0@a丙"}},
  };
  for (const auto& k : cases) {
    Converter c;
    std::string out(convert::kSerialLeader);
    // Output takes an initializer_list, which a vector cannot be turned into, so this loop repeats
    // its layout: RS, tag, text.
    for (const auto& [tag, text] : k.fields) out.append(1, RS).append(tag).append(text);
    c.state.outputRecord = out;
    c.conv.AddIssuedWithLinks();
    EXPECT_EQ(k.links, Fields(c.state, "423")) << k.what;
  }
}

// Further titles proper come before further works.
TEST(IssuedWithLinksTest, TitlesBeforeWorks) {
  EXPECT_EQ((std::vector<std::string>{" 0@12001 @aT2@1701 0@a甲", " 0@12001 @aT3@1701 0@a甲"}),
            IssuedWith({{"200", "1 @aT1@aT2@f甲著@cT3@f甲著"}, {"701", " 0@a甲"}}));
}

}  // namespace
