// The identifying and number builders: leader byte 8, 001, 005, 010, 011,
// 020, 022, 035 and 801, with their warnings.
#include <gtest/gtest.h>

#include "series_test_util.h"
#include "tests/support/gbk_print.h"

using namespace series_test;
using convert::CSeriesConverter;

namespace {

const std::string kIsbn(convert::kIsbnWarning);
const std::string kIssn(convert::kIssnWarning);

// One row: the builder to run on the work record, the fields it must add and the warning lines it
// must leave. An empty list is itself a check, that nothing was written or reported.
struct Case {
  const char* what;
  void (CSeriesConverter::*builder)();
  std::string work;
  std::vector<Field> fields;
  std::vector<std::string> warnings;
};

void RunCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // A run of its own for each row keeps the fields and warnings of one row out of the next.
    SeriesRun run(c.work);
    EXPECT_EQ(c.fields, run.Run(c.builder)) << c.what << ": " << testing_support::Readable(c.work);
    // Read after Run, since the builder fills the warnings while it works. Whole lists are
    // compared, so a surplus, missing or misplaced line fails the row.
    EXPECT_EQ(c.warnings, WarningLines(run.state.conversionWarnings)) << c.what;
  }
}

// 001 and 035 carry the ID= value and are left out without it; 801 is written in any case and
// takes the clock's date where RNWDT= is absent or empty.
TEST(ControlFieldsTest, Identifiers) {
  RunCases({
      {"001", &CSeriesConverter::AddRecordIdentifier, Record({"ID=AN00005281"}),
       {{"001", "13(NII)AN00005281"}}, {}},
      {"001 without ID=", &CSeriesConverter::AddRecordIdentifier, Record({"TRD=x"}), {}, {}},
      {"001 with an empty ID=", &CSeriesConverter::AddRecordIdentifier, Record({"ID="}), {}, {}},
      {"035", &CSeriesConverter::AddSystemControlNumber, Record({"ID=AN00005281"}),
       {{"035", "  @a(NII)AN00005281"}}, {}},
      {"035 without ID=", &CSeriesConverter::AddSystemControlNumber, Record({}), {}, {}},
      {"005 from the clock", &CSeriesConverter::AddVersionIdentifier, Record({}),
       {{"005", std::string(kFixedStamp)}}, {}},
      {"801 from RNWDT=", &CSeriesConverter::AddOriginatingSource, Record({"RNWDT=20150612"}),
       {{"801", " 0@aJP@bNII@c20150612"}}, {}},
      {"801 with an empty RNWDT=", &CSeriesConverter::AddOriginatingSource, Record({"RNWDT="}),
       {{"801", " 0@aJP@bNII@c" + std::string(kFixedDate)}}, {}},
      {"801 without RNWDT=", &CSeriesConverter::AddOriginatingSource, Record({}),
       {{"801", " 0@aJP@bNII@c" + std::string(kFixedDate)}}, {}},
  });
}

// A VOLG group makes at most one 010, with its subfields in the order a, z, b, d whatever the
// order of the items. A volume alone makes no field, while a cancelled number alone does and adds
// a warning for its group. The blank that opens the price is kept.
TEST(ControlFieldsTest, IsbnPerVolumeGroup) {
  RunCases({
      {"ISBN and volume", &CSeriesConverter::AddIsbnFields,
       Record({"<VOLG>", "ISBN=4000000000", "VOL=1", "</VOLG>"}),
       {{"010", "  @a4000000000@b1"}}, {}},
      {"volume alone", &CSeriesConverter::AddIsbnFields, Record({"<VOLG>", "VOL=1", "</VOLG>"}),
       {}, {}},
      {"cancelled ISBN alone", &CSeriesConverter::AddIsbnFields,
       Record({"<VOLG>", "XISBN=999", "</VOLG>"}), {{"010", "  @z999"}}, {kIsbn}},
      {"order a z b d, values unchanged", &CSeriesConverter::AddIsbnFields,
       Record({"<VOLG>", "PRICE= 800円", "VOL=2", "XISBN=9", "ISBN=4", "</VOLG>"}),
       {{"010", "  @a4@z9@b2@d 800円"}}, {kIsbn}},
      {"three groups in order", &CSeriesConverter::AddIsbnFields,
       Record({"<VOLG>", "ISBN=1", "</VOLG>", "<VOLG>", "ISBN=2", "</VOLG>", "<VOLG>", "ISBN=3",
               "</VOLG>"}),
       {{"010", "  @a1"}, {"010", "  @a2"}, {"010", "  @a3"}}, {}},
      {"two cancelled ISBNs warn twice", &CSeriesConverter::AddIsbnFields,
       Record({"<VOLG>", "XISBN=1", "</VOLG>", "<VOLG>", "XISBN=2", "</VOLG>"}),
       {{"010", "  @z1"}, {"010", "  @z2"}}, {kIsbn, kIsbn}},
      {"empty items give nothing", &CSeriesConverter::AddIsbnFields,
       Record({"<VOLG>", "ISBN=", "XISBN=", "VOL=", "PRICE=", "</VOLG>"}), {}, {}},
      {"record-level ISBN is no group", &CSeriesConverter::AddIsbnFields, Record({"ISBN=1"}), {},
       {}},
  });
}

// The hyphen goes after the fourth character of an eight-character value: 03854000 becomes
// 0385-4000, while the nine characters of 0385-4000 and the single 1 of XISSN=1 stay as they are.
// Unlike a lone volume in 010, a lone price is enough to make this field.
TEST(ControlFieldsTest, Issn) {
  RunCases({
      {"eight digits get the hyphen", &CSeriesConverter::AddIssnField, Record({"ISSN=03854000"}),
       {{"011", "  @a0385-4000"}}, {}},
      {"a hyphenated ISSN is copied", &CSeriesConverter::AddIssnField, Record({"ISSN=0385-4000"}),
       {{"011", "  @a0385-4000"}}, {}},
      {"cancelled ISSN alone", &CSeriesConverter::AddIssnField, Record({"XISSN=12345678"}),
       {{"011", "  @z1234-5678"}}, {kIssn}},
      {"price alone", &CSeriesConverter::AddIssnField, Record({"PRICE=500"}),
       {{"011", "  @d500"}}, {}},
      {"all three", &CSeriesConverter::AddIssnField,
       Record({"PRICE=5", "XISSN=1", "ISSN=12345678"}), {{"011", "  @a1234-5678@z1@d5"}}, {kIssn}},
      {"none", &CSeriesConverter::AddIssnField, Record({"ID=1"}), {}, {}},
      // NII sends empty items: an empty XISSN= is no cancelled ISSN.
      {"empty items", &CSeriesConverter::AddIssnField,
       Record({"ISSN=02880822", "XISSN=", "PRICE="}), {{"011", "  @a0288-0822"}}, {}},
  });
}

// The number decides whether there is a field, the country how it is laid out. A given country
// comes first, translated if known and unchanged if not (xx); without one the number leads and
// @aJP follows. The number loses its trailing blank but keeps the inner one.
TEST(ControlFieldsTest, NumbersWithCountry) {
  RunCases({
      {"020 with a known country", &CSeriesConverter::AddNationalBibliographyNumber,
       Record({"NBN=N1", "CNTRY=ja"}), {{"020", "  @aJP@bN1"}}, {}},
      {"020 without country", &CSeriesConverter::AddNationalBibliographyNumber,
       Record({"NBN=N1"}), {{"020", "  @bN1@aJP"}}, {}},
      {"020 with an unknown country", &CSeriesConverter::AddNationalBibliographyNumber,
       Record({"NBN=N1", "CNTRY=xx"}), {{"020", "  @axx@bN1"}}, {}},
      {"country without number", &CSeriesConverter::AddNationalBibliographyNumber,
       Record({"CNTRY=ja"}), {}, {}},
      {"022 with country", &CSeriesConverter::AddGovernmentPublicationNumber,
       Record({"GPON=G 1 ", "CNTRY=cc"}), {{"022", "  @aCN@bG 1"}}, {}},
      {"empty number and country", &CSeriesConverter::AddNationalBibliographyNumber,
       Record({"NBN=", "CNTRY="}), {}, {}},
      {"empty country", &CSeriesConverter::AddGovernmentPublicationNumber,
       Record({"GPON=G1", "CNTRY="}), {{"022", "  @bG1@aJP"}}, {}},
      {"022 without country", &CSeriesConverter::AddGovernmentPublicationNumber,
       Record({"GPON=G1"}), {{"022", "  @bG1@aJP"}}, {}},
  });
}

// Only the first PTBL group counts: a PTBTR= in the second group, or outside a group, leaves byte
// 8 at 0.
TEST(ControlFieldsTest, LeaderByteEightFollowsTheFirstSeriesGroup) {
  struct {
    const char* what;
    std::string work;
    char byte8;
  } cases[] = {
      {"first group with a series title", Record({"<PTBL>", "PTBTR=S", "</PTBL>"}), ' '},
      {"first group without one", Record({"<PTBL>", "PTBNO=1", "</PTBL>", "<PTBL>", "PTBTR=S",
                                          "</PTBL>"}),
       '0'},
      {"no group", Record({"PTBTR=S"}), '0'},
  };
  for (const auto& c : cases) {
    SeriesRun run(c.work);
    // Called directly and not through Run, because this builder changes the leader in place and
    // adds no field to compare.
    run.converter.AdjustLeaderForSeries();
    // An ASSERT, as the index below needs the byte to exist. The exact length also shows that
    // nothing was appended behind the leader.
    ASSERT_EQ(24u, run.state.outputRecord.size()) << c.what;
    EXPECT_EQ(c.byte8, run.state.outputRecord[8]) << c.what;
    // Byte 8 of the copy is put back to 0, its value in kSerialLeader, so one comparison covers
    // the other 23 bytes whatever the row expects at 8.
    std::string rest = run.state.outputRecord;
    rest[8] = '0';
    EXPECT_EQ(convert::kSerialLeader, rest) << c.what;
  }
}

}  // namespace
