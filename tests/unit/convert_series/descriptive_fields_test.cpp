// The descriptive builders 200, 205, 207, 210, 215 and 225: exact field
// texts and subfield orders, absent groups and empty items.
#include <gtest/gtest.h>

#include "series_test_util.h"
#include "tests/support/gbk_print.h"

using namespace series_test;
using convert::CSeriesConverter;

namespace {

// One row of a builder's table. A row gets its own converter and state, so rows can be added or
// reordered without affecting one another.
struct Case {
  const char* what;
  std::string work;
  // An empty list means the builder adds no field at all, while {"200", ""} means it adds a field
  // whose text is empty, without even indicators. The two outcomes are kept apart on purpose.
  std::vector<Field> fields;
};

// The builders take no arguments and return nothing: they read state.workRecord and append to
// state.outputRecord, so one member pointer type fits them all.
void RunCases(void (CSeriesConverter::*builder)(), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SeriesRun run(c.work);
    // Run answers every field behind the leader, not just the builder's tag, so a stray extra
    // field fails the row too.
    auto fields = run.Run(builder);
    EXPECT_EQ(c.fields, fields) << c.what << ": " << testing_support::Readable(c.work);
    // No row may raise a warning, including those with empty items or absent groups.
    EXPECT_EQ("", run.state.conversionWarnings) << c.what;
  }
}

// A missing group still yields a 200 with empty text, and a group without items yields the bare
// indicators "1 ". Readings follow their own subfield: @A stands directly behind @a.
TEST(TitleFieldTest, Table) {
  RunCases(&CSeriesConverter::AddTitleField, {
      {"other title information: its reading leaves 200",
       Record({"<TR>", "TRD=日本語学 : 研究", "TRR=ニホンゴガク : ケンキュウ", "</TR>"}),
       {{"200", "1 @a日本語学@Aニホンゴガク@e研究"}}},
      {"no title group", Record({"TRD=x"}), {{"200", ""}}},
      {"a group without items", Record({"<TR>", "</TR>"}), {{"200", "1 "}}},
      {"only the first group",
       Record({"<TR>", "TRD=A", "</TR>", "<TR>", "TRD=B", "</TR>"}), {{"200", "1 @aA"}}},
      {"statement of responsibility",
       Record({"<TR>", "TRD=図書館雑誌 / 日本図書館協会 [編]", "TRR=トショカン ザッシ", "</TR>"}),
       {{"200", "1 @a図書館雑誌@Aトショカン ザッシ@f日本図書館協会 [編]"}}},
      {"only the first reading of other title information goes",
       Record({"<TR>", "TRD=T : O1 : O2", "TRR=R : RO1 : RO2", "</TR>"}),
       {{"200", "1 @aT@AR@eO1@eO2@ERO2"}}},
  });
}

// Unlike 200, an empty or absent item here adds no field. The edition text goes in as it stands,
// so the blank at the end of "第2版 " is kept.
TEST(EditionAndNumberingTest, Table) {
  RunCases(&CSeriesConverter::AddEditionField, {
      {"edition", Record({"ED=第2版 "}), {{"205", "  @a第2版 "}}},
      {"a long edition statement", Record({"ED=" + std::string(300, 'e')}),
       {{"205", "  @a" + std::string(300, 'e')}}},
      {"empty edition", Record({"ED="}), {}},
      {"none", Record({}), {}},
  });
  RunCases(&CSeriesConverter::AddNumberingField, {
      {"numbering", Record({"VLYR=1巻1号 (1982.4)-"}), {{"207", " 0@a1巻1号 (1982.4)-"}}},
      {"empty numbering", Record({"VLYR="}), {}},
      {"none", Record({}), {}},
  });
}

// All groups share one 210, joined by "; ". The subfield order is @a, @c, @d whatever the order in
// the record, and blanks around an item go: " L " becomes "@cL". Without any data the text is
// empty, with no indicators.
TEST(PublicationFieldTest, Table) {
  RunCases(&CSeriesConverter::AddPublicationField, {
      {"one group", Record({"<PUB>", "PUBP=東京", "PUBL=明治書院", "PUBDT=1982-2019", "</PUB>"}),
       {{"210", "  @a東京@c明治書院@d1982-2019"}}},
      {"two groups, the second without place",
       Record({"<PUB>", "PUBP=P1", "PUBL=L1", "PUBDT=D1", "</PUB>", "<PUB>", "PUBL=L2",
               "PUBDT=D2", "</PUB>"}),
       {{"210", "  @aP1@cL1@dD1; @cL2@dD2"}}},
      {"a group without items leaves no separator",
       Record({"<PUB>", "PUBP=P1", "</PUB>", "<PUB>", "</PUB>", "<PUB>", "PUBDT=D3", "</PUB>"}),
       {{"210", "  @aP1; @dD3"}}},
      {"items in any order", Record({"<PUB>", "PUBDT=D", "PUBL= L ", "PUBP=P", "</PUB>"}),
       {{"210", "  @aP@cL@dD"}}},
      {"no groups", Record({"PUBP=P"}), {{"210", ""}}},
      {"empty items", Record({"<PUB>", "PUBP=", "PUBL=", "PUBDT=", "</PUB>"}), {{"210", ""}}},
  });
}

// Here each group makes a 215 of its own, and a group without items still leaves the two blank
// indicators. Empty items leave out their subfield.
TEST(PhysicalDescriptionTest, Table) {
  RunCases(&CSeriesConverter::AddPhysicalDescription, {
      {"all four", Record({"<PHYS>", "PHYSA=付録", "PHYSS=21cm", "PHYSI=図", "PHYSP=1冊",
                           "</PHYS>"}),
       {{"215", "  @a1冊@c図@d21cm@e付録"}}},
      {"empty items", Record({"<PHYS>", "PHYSP=", "PHYSI=", "PHYSS=26cm", "PHYSA=", "</PHYS>"}),
       {{"215", "  @d26cm"}}},
      {"a group without items", Record({"<PHYS>", "</PHYS>"}), {{"215", "  "}}},
      {"two groups", Record({"<PHYS>", "PHYSS=1", "</PHYS>", "<PHYS>", "PHYSS=2", "</PHYS>"}),
       {{"215", "  @d1"}, {"215", "  @d2"}}},
      {"none", Record({}), {}},
  });
}

// PTBNO alone becomes @v, but in "N1 ; N2" the part in front of the ";" is @h and the rest @v. In
// "5 || x . 6" the stretch "|| x" goes, and the "." then starts @i6.
TEST(SeriesFieldTest, Table) {
  RunCases(&CSeriesConverter::AddSeriesField, {
      {"part number and volume",
       Record({"<PTBL>", "PTBTR=叢書", "PTBTRR=ソウショ", "PTBNO=N1 ; N2", "</PTBL>"}),
       {{"225", "2 @a叢書@Aソウショ@hN1@vN2"}}},
      {"volume alone", Record({"<PTBL>", "PTBTR=S", "PTBNO=3", "</PTBL>"}),
       {{"225", "2 @aS@v3"}}},
      {"a || stretch is cut up to the next mark",
       Record({"<PTBL>", "PTBTR=S", "PTBNO=5 || x . 6", "</PTBL>"}),
       {{"225", "2 @aS@v5@i6"}}},
      {"a / part", Record({"<PTBL>", "PTBTR=S", "PTBNO=1 / 2", "</PTBL>"}),
       {{"225", "2 @aS@v1@f2"}}},
      {"series title with responsibility", Record({"<PTBL>", "PTBTR=S / X", "</PTBL>"}),
       {{"225", "2 @aS@fX"}}},
      {"two groups in order",
       Record({"<PTBL>", "PTBTR=S1", "</PTBL>", "<PTBL>", "PTBTR=S2", "PTBNO=2", "</PTBL>"}),
       {{"225", "2 @aS1"}, {"225", "2 @aS2@v2"}}},
      {"empty number", Record({"<PTBL>", "PTBTR=S", "PTBNO=", "</PTBL>"}), {{"225", "2 @aS"}}},
      // Indicators alone would be a series field without data (and the
      // 410 link would be one as well).
      {"a group without items", Record({"<PTBL>", "</PTBL>"}), {}},
      {"a group without title or number", Record({"<PTBL>", "PTBX=1", "</PTBL>", "<PTBL>", "PTBTR=S", "</PTBL>"}),
       {{"225", "2 @aS"}}},
      {"none", Record({"PTBTR=S"}), {}},
  });
}

}  // namespace

namespace {

// Bare open items in front of one long item: the publisher is written once,
// not once per open item, so the field grows with the record, no faster.
TEST(PublicationFieldTest, UnclosedGroupsTakeTheirItemOnce) {
  std::string work = Record({"ID=AA00000001"});
  // Record puts the 15 bytes "_DBNAME_=SERIAL" in front; cutting them leaves the separator and the
  // item, so all pieces form one record.
  for (int i = 0; i < 400; ++i) work += Record({"<PUB>"}).substr(15);
  // Long enough that a copy for each of the 400 open groups would show as about 2,000,000 bytes
  // instead of 5,000.
  const std::string publisher(5000, 'x');
  work += Record({"PUBL=" + publisher}).substr(15);
  SeriesRun run(work);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((std::vector<Field>{{"210", "  @c" + publisher}}),
            run.Run(&CSeriesConverter::AddPublicationField));
}

}  // namespace
