// The builders' shortcuts answer exactly what the toolkit call they stand in
// for answers: the subfield appended in place, the first item and group read
// as views, the punctuation check that spares a replacement.
#include <gtest/gtest.h>

#include "convert/engine/record_index.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/builder_support.h"
#include "series_test_util.h"
#include "tests/support/gbk_print.h"

using namespace series_test;
using convert::MarkSide;

namespace {

TEST(BuilderSupportTest, InsertSubfieldIntoMatchesInsertSubfield) {
  SeriesRun run("");
  convert::CRecordText rt(run.state);
  const char* fields[] = {"",          "  ",           "1 @aT",      "  @aT@dD",  "  @a園",
                          "  @aT@",    "  @aT@1x",     "  @a@@b",    "  @aT@Ex",  "  @zZ",
                          "@z",        "  @aT@?q",     "  @aA 園@dB", "1 @aT@cC@fF"};
  const char* marks[] = {"@a", "@c", "@e", "@E", "@z", "@1", "@?", "a", "@ab"};
  for (const char* field : fields) {
    for (const char* mark : marks) {
      std::string viaShortcut = field;
      convert::InsertSubfieldInto(rt, viaShortcut, mark, " v ");
      EXPECT_GBK_EQ(rt.InsertSubfield(field, mark, " v ", 2), viaShortcut)
          << testing_support::Readable(field) << " " << mark;
    }
  }
}

TEST(BuilderSupportTest, FirstItemAndGroupMatchTheToolkit) {
  const std::string record = Record({"A=1", "B=", "<G>", "A=2", "</G>", "<H>", "C=3", "<G>",
                                     "A=4", "</G>", "<E>"});
  SeriesRun run(record);
  convert::CRecordText rt(run.state);
  for (const char* tag : {"A=", "B=", "C=", "Z=", "_DBNAME_="}) {
    EXPECT_EQ(rt.GetItem(record, convert::kRS, tag, 0),
              std::string(convert::FirstItem(run.state, record, tag)))
        << tag;
  }
  for (auto [open, close] : {std::pair{"<G>", "</G>"}, std::pair{"<H>", "</H>"},
                             std::pair{"<E>", "</E>"}, std::pair{"<X>", "</X>"}}) {
    EXPECT_EQ(rt.GetGroup(record, convert::kRS, open, close, 0),
              std::string(convert::FirstGroup(run.state, record, open, close)))
        << open;
  }
}

// An unclosed group ends at the next open item of its kind for the single
// read as for the loops, with or without the record's index.
TEST(BuilderSupportTest, FirstGroupIsTheFirstGroupOfTheLoops) {
  const std::vector<std::string> records = {
      Record({"<G>", "<G>", "A=1"}),
      Record({"<G>", "A=1", "<G>", "A=2", "</G>"}),
      Record({"<G>", "A=1", "</G>", "<G>"}),
      Record({"<G>", "</G>", "<G>", "A=2"}),
      Record({"<G>", "A=1"}),
  };
  for (const std::string& record : records) {
    SeriesRun run(record);
    const std::string first(*convert::Groups(std::string_view(record), "<G>", "</G>").begin());
    EXPECT_EQ(first, std::string(convert::FirstGroup(run.state, record, "<G>", "</G>"))) << record;
    convert::IndexScope index(run.state);
    EXPECT_EQ(first, std::string(convert::FirstGroup(run.state, run.state.workRecord, "<G>", "</G>"))) << record;
  }
}

// Inside a group of an indexed work record the reads go through the index:
// they must still answer only from the group, never from items around it.
TEST(BuilderSupportTest, ReadsInsideAGroupOfAnIndexedRecordStayInTheGroup) {
  const std::string record =
      Record({"A=1", "<G>", "B=2", "AB=5", "<S>", "A=3", "</S>", "</G>", "A=4", "B=6", "<S>",
              "C=7", "</S>", "<G>", "C=8", "</G>"});
  SeriesRun run(record);
  convert::IndexScope index(run.state);
  convert::CRecordText rt(run.state);
  const std::string_view work = run.state.workRecord;
  const std::string_view group = convert::FirstGroup(run.state, work, "<G>", "</G>");
  ASSERT_EQ(rt.GetGroup(work, convert::kRS, "<G>", "</G>", 0), std::string(group));
  for (std::string_view text : {group, group.substr(0, group.size() - 3), group.substr(4)}) {
    for (const char* tag : {"A=", "B=", "AB=", "C=", "Z="}) {
      EXPECT_EQ(rt.GetItem(text, convert::kRS, tag, 0),
                std::string(convert::FirstItem(run.state, text, tag)))
          << tag << " in " << text;
    }
    EXPECT_EQ(rt.GetGroup(text, convert::kRS, "<S>", "</S>", 0),
              std::string(convert::FirstGroup(run.state, text, "<S>", "</S>")))
        << text;
  }
}

// Where the check says no mark can stand, the replacement leaves the text as
// it is; the full-width marks count as marks.
TEST(BuilderSupportTest, PunctuationCheckNeverSparesAReplacement) {
  SeriesRun run("");
  convert::CRecordText rt(run.state);
  const char* texts[] = {"T", "T ; U", "T；U", "T=U", "T ＝ U", "T : U", "題：副", "A||B",
                         "A‖B", "A -- B", "A——B", "A.B", "", "園"};
  for (const char* key : {";", "=", ":", "||", "--", ".", "/", ",", "~"}) {
    for (const char* text : texts) {
      if (rt.MayHoldPunctuation(text, key)) continue;
      EXPECT_GBK_EQ(text, rt.ReplacePunctuation(text, key, "@x")) << key << " in " << text;
      EXPECT_EQ(std::string(convert::kEnd), rt.GetPunctuationPart(text, key, MarkSide::kBefore))
          << key << " in " << text;
    }
  }
  // A text holding a mark of every group may hold each; "~" names no group.
  for (const char* key : {";", "=", ":", "||", "--", ".", "/", ","}) {
    EXPECT_TRUE(rt.MayHoldPunctuation("A ; B = C : D || E -- F . G / H , I", key))
        << key;
  }
  EXPECT_FALSE(rt.MayHoldPunctuation("A ~ B", "~"));
}

// The check follows the groups of the conversion, not only the standard ones.
TEST(BuilderSupportTest, PunctuationCheckReadsTheGroupsOfTheConversion) {
  SeriesRun run("");
  static constexpr std::string_view kTilde[] = {" ~ ", "~"};
  static constexpr std::string_view kSemicolon[] = {"#"};
  const convert::PunctuationGroup groups[] = {{"~", kTilde}, {";", kSemicolon}};
  run.state.punctuationGroups = groups;
  const convert::CRecordText rt(run.state);
  EXPECT_TRUE(rt.MayHoldPunctuation("A~B", "~"));
  EXPECT_TRUE(rt.MayHoldPunctuation("A#B", ";"));
  EXPECT_FALSE(rt.MayHoldPunctuation("A;B", ";"));
  EXPECT_FALSE(rt.MayHoldPunctuation("A:B", ":"));
}

// One walk reads what a read of each tag reads: the first item decides, an
// empty value is absent, a tag that begins another tag's item is not it.
TEST(BuilderSupportTest, ItemViewsMatchOneReadPerTag) {
  SeriesRun run("");
  const std::string texts[] = {
      Record({"A=1", "AB=2", "A=3", "B=", "B=4"}), Record({"AB=", "C=_END_", "C=5", "A="}),
      Record({}), "A=9", std::string("\x1E") + "B=7" + "\x1E" + "A"};
  static constexpr std::string_view kTags[] = {"A=", "AB=", "B=", "C=", "Z="};
  for (const std::string& text : texts) {
    std::string_view values[std::size(kTags)];
    convert::ItemViews(text, kTags, values);
    for (size_t i = 0; i < std::size(kTags); ++i) {
      EXPECT_EQ(convert::ItemView(run.state, text, kTags[i]), values[i])
          << kTags[i] << " in " << text;
    }
  }
}

// Tags of every length that share their front or their back, in texts cut
// at every length, so that an RS falls at every place of a 16-byte block and
// a tag is cut short at the very end.
TEST(BuilderSupportTest, ItemViewsMatchOneReadPerTagInTextsOfEveryLength) {
  SeriesRun run("");
  const std::string whole =
      Record({"PHYSA=", "PHYSP=1", "XPHYSI=no", "PHYSI=22", "ABCDEFXHIJ=no", "ABCDEFGHIJ=3",
              "ABCDEFGHIJK=no", "VOL=", "VOL=4", "ABCDXFGHIJ=no", "ABCDEFXHIJ=no", "SP=5", "PTBTRR=6", "PHYSS=777", "B=8"});
  static constexpr std::string_view kTags[] = {"PHYSP=", "PHYSI=", "PHYSS=", "PHYSA=", "VOL=",
                                               "ABCDEFGHIJ=", "SP=", "PTBTRR=", "B=", "Z="};
  for (size_t length = 0; length <= whole.size(); ++length) {
    const std::string text = whole.substr(0, length);
    std::string_view values[std::size(kTags)];
    convert::ItemViews(text, kTags, values);
    for (size_t i = 0; i < std::size(kTags); ++i) {
      EXPECT_EQ(convert::ItemView(run.state, text, kTags[i]), values[i])
          << kTags[i] << " in " << testing_support::Readable(text);
    }
  }
}

// A title statement's part has no indicators but opens with its own
// subfield: there a subfield goes where an insertion from byte 0 puts it.
TEST(BuilderSupportTest, InsertSubfieldIntoAPartMatchesAnInsertionFromTheStart) {
  SeriesRun run("");
  convert::CRecordText rt(run.state);
  const char* parts[] = {"", "@aT", "@cW", "@aT@zX", "@aT@1x", "@a園@", "@aA@d= B@eC", "@a@",
                         "@aT@", "@a\x88@z"};
  for (const char* part : parts) {
    for (const char* mark : {"@f", "@g"}) {
      std::string viaShortcut = part;
      convert::InsertSubfieldInto(rt, viaShortcut, mark, " R ");
      EXPECT_GBK_EQ(rt.InsertSubfield(part, mark, " R ", 0), viaShortcut)
          << testing_support::Readable(part) << " " << mark;
    }
  }
}

}  // namespace
