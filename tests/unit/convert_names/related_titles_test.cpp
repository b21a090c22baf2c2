// The related-title fields: 500, 510, the variant titles with their 300
// notes, 517 and 540/541.
#include <gtest/gtest.h>

#include "names_test_util.h"
#include "tests/support/gbk_print.h"

using namespace names_test;

namespace {

// Only the first UTL group makes a 500. Its subfields come in a fixed order whatever the order of
// the items: UTID stands first in the group, yet its @3 closes the field. The blanks around 草 are
// trimmed.
TEST(UniformTitlesTest, FirstGroupInCodeOrder) {
  Converter c;
  c.state.workRecord = Record({"<UTL>", "UTID=EA00000001", "UTINFO=英語版", "UTHDNGR=ソウ",
                               "UTHDNG= 草 ", "</UTL>", "<UTL>", "UTHDNG=二", "</UTL>"});
  c.conv.AddUniformTitles();
  EXPECT_EQ((std::vector<std::string>{"11@a草@Aソウ@n英語版@3EA00000001"}), Fields(c.state, "500"));

  // A UTHDNG item outside a UTL group counts for nothing, so no field is made.
  Converter none;
  none.state.workRecord = Record({"UTHDNG=散"});
  none.conv.AddUniformTitles();
  EXPECT_TRUE(Fields(none.state, "500").empty());
}

// An empty argument leaves its item out altogether: Vt("OR", "") holds a VTK item but no VTD. A
// VTD that is present but empty is a different input, which NoteTrimmedAsOneValue has to write out
// by hand.
std::string Vt(std::string_view kind, std::string_view title, std::string_view reading = {}) {
  std::string g = Items({"<VT>"});
  if (!kind.empty()) g += Items({"VTK=" + std::string(kind)});
  if (!title.empty()) g += Items({"VTD=" + std::string(title)});
  if (!reading.empty()) g += Items({"VTR=" + std::string(reading)});
  return g + Items({"</VT>"});
}

// The OH group is passed over and each OR group makes a field, even the one without a title, which
// then holds only @m. Each field made adds one warning, closed by an ESC byte.
TEST(OriginalTitleTest, KindOrWithOriginalLanguage) {
  Converter c;
  c.state.workRecord = Record({"ORGL=eng"}) + Vt("OH", "他") + Vt("OR", "Origin") + Vt("OR", "");
  c.conv.AddOriginalTitle();
  EXPECT_EQ((std::vector<std::string>{"1 @aOrigin@mJapanese", "1 @mJapanese"}), Fields(c.state, "500"));
  EXPECT_GBK_EQ("◆[@m?]500字段子字段及语种\x1B◆[@m?]500字段子字段及语种\x1B", c.state.conversionWarnings);

  // Without an ORGL item the OR group gives neither a field nor a warning.
  Converter without;
  without.state.workRecord = Record({}) + Vt("OR", "Origin");
  without.conv.AddOriginalTitle();
  EXPECT_TRUE(Fields(without.state, "500").empty());
  EXPECT_EQ("", without.state.conversionWarnings);
}

TEST(ParallelTitleTest, EachParallelTitle) {
  Converter c;
  // The input here is the built 200 in the output record, not the work record, so the 200 must
  // exist before this builder runs. Each @d gives one 510 without its "= ", and the @e between
  // them is not carried over.
  c.state.outputRecord = Output({{"200", "1 @a题@d= Title one@e副@d= Title two"}});
  c.conv.AddParallelTitle();
  EXPECT_EQ((std::vector<std::string>{"  @aTitle one", "  @aTitle two"}), Fields(c.state, "510"));
}

TEST(VariantTitlesTest, EachKindItsTagAndNote) {
  struct Case {
    std::string kind, tag, label;  // label empty: no note
  } cases[] = {
      {"AT", "513", "副標題紙タイトル: "}, {"CP", "514", "見出しタイトル: "},
      {"AB", "517", "略タイトル: "},       {"BC", "517", "裏表紙タイトル: "},
      {"CL", "517", "奥付タイトル: "},     {"DT", "517", "識別タイトル: "},
      {"MT", "517", "題字欄タイトル: "},   {"OH", "517", "その他のタイトル: "},
      {"RT", "517", "欄外タイトル: "},     {"ST", "516", "背表紙タイトル: "},
      {"VT", "517", "異なりアクセスタイトル: "}, {"TT", "517", "標題紙タイトル: "},
      {"KT", "530", ""},
  };
  for (const auto& k : cases) {
    // A new converter for each kind, since fields gather in the output record and several kinds
    // share tag 517.
    Converter c;
    c.state.workRecord = Record({}) + Vt(k.kind, "別題");
    c.conv.AddVariantTitles();
    EXPECT_EQ((std::vector<std::string>{"1 @a別題"}), Fields(c.state, k.tag)) << k.kind;
    std::vector<std::string> notes;
    if (!k.label.empty()) notes.push_back("  @a" + k.label + "別題");
    EXPECT_EQ(notes, Fields(c.state, "300")) << k.kind;
  }
}

TEST(VariantTitlesTest, OtherTitleInformationAndReading) {
  Converter c;
  c.state.workRecord = Record({}) + Vt("BC", "表題 : 副題", "ヒョウダイ : フクダイ");
  c.conv.AddVariantTitles();
  // Title and reading are both split at " : ", but only the first part of the reading is written,
  // as @A; フクダイ appears nowhere. The note keeps the title unsplit.
  EXPECT_EQ((std::vector<std::string>{"1 @a表題@Aヒョウダイ@e副題"}), Fields(c.state, "517"));
  EXPECT_EQ((std::vector<std::string>{"  @a裏表紙タイトル: 表題 : 副題"}), Fields(c.state, "300"));
}

TEST(VariantTitlesTest, KindsWithoutAField) {
  Converter c;
  c.state.workRecord = Record({}) + Vt("", "甲") + Vt("OR", "乙") + Vt("RM", "丙") + Vt("TL", "丁") +
                       Vt("ZZ", "戊");
  c.conv.AddVariantTitles();
  // Tags looks at the whole output record, so this rules out a 300 note as well as a title field.
  EXPECT_EQ(std::vector<std::string>{}, Tags(c.state));
}

// A group without a title still makes its field, but no note: the note of
// a later group names that group's own title.
TEST(VariantTitlesTest, KindWithoutTitleWritesNoNote) {
  Converter c;
  c.state.workRecord = Record({}) + Vt("ST", "背題") + Vt("CL", "", "ヨミ") + Vt("AB", "略題");
  c.conv.AddVariantTitles();
  // The ST title is missing here because its field is a 516; its note still stands among the 300s.
  EXPECT_EQ((std::vector<std::string>{"1 @Aヨミ", "1 @a略題"}), Fields(c.state, "517"));
  EXPECT_EQ((std::vector<std::string>{"  @a背表紙タイトル: 背題", "  @a略タイトル: 略題"}),
            Fields(c.state, "300"));
}

// The note's label and title are trimmed as one value: blanks behind the
// title go, and with an empty title the blank that ends the label.
TEST(VariantTitlesTest, NoteTrimmedAsOneValue) {
  Converter c;
  c.state.workRecord = Record({}) + Items({"<VT>", "VTK=BC", "VTD=  題  ", "</VT>"}) +
                       Items({"<VT>", "VTK=BC", "VTD=", "</VT>"});
  c.conv.AddVariantTitles();
  // Three blanks precede 題: one ends the label and two open the VTD value, where they are inner
  // blanks and stay.
  EXPECT_EQ((std::vector<std::string>{"  @a裏表紙タイトル:   題", "  @a裏表紙タイトル:"}),
            Fields(c.state, "300"));
}

TEST(OtherTitlesTest, TitleStatementPartsThenContentsWorks) {
  Converter c;
  c.state.workRecord =
      Record({"<TR>", "TRD=本題 : 副題 . 第二部", "TRR=ホンダイ : フクダイ . ダイニブ", "</TR>", "<CW>",
              "CWT=篇題 : 篇副", "CWR=ヘンダイ : ヘンフク", "</CW>", "<CW>", "</CW>", "<CW>",
              "CWT=単篇", "</CW>"});
  c.conv.AddOtherTitles();
  // The title statement gives its " . " part before its " : " part, each paired with the reading
  // at the same place, and 本題 itself gives no 517. A contents work keeps its subtitle as @e in one
  // field, and an empty CW group still leaves a field of bare indicators.
  EXPECT_EQ((std::vector<std::string>{"1 @a第二部@Aダイニブ", "1 @a副題@Aフクダイ",
                                      "1 @a篇題@Aヘンダイ@e篇副", "1 ", "1 @a単篇"}),
            Fields(c.state, "517"));
}

TEST(OtherTitlesTest, NoTitleGroupNoParts) {
  Converter c;
  c.state.workRecord = Record({"TRD=散"});
  c.conv.AddOtherTitles();
  EXPECT_TRUE(Fields(c.state, "517").empty());
}

TEST(CataloguerTitlesTest, FirstGroupOnly) {
  struct Case {
    std::string work;
    std::vector<std::string> tags540, tags541;
  } cases[] = {
      {Record({}) + Vt("RM", "整理題"), {"1 @a整理題"}, {}},
      {Record({}) + Vt("TL", "翻字題"), {}, {"1 @a翻字題"}},
      {Record({}) + Vt("OH", "他") + Vt("RM", "整理題"), {}, {}},
      {Record({}) + Vt("RM", ""), {"1 "}, {}},
  };
  for (const auto& k : cases) {
    Converter c;
    c.state.workRecord = k.work;
    c.conv.AddCataloguerTitles();
    EXPECT_EQ(k.tags540, Fields(c.state, "540"));
    EXPECT_EQ(k.tags541, Fields(c.state, "541"));
  }
}

}  // namespace
