// The coded-data builders 100, 101, 102, 106 and 110: exact field texts, and
// values of any length or code that never shift a fixed position.
#include <gtest/gtest.h>

#include "series_test_util.h"
#include "tests/support/gbk_print.h"

using namespace series_test;
using convert::CSeriesConverter;

namespace {

// The single field a builder makes from a record.
std::string Built(void (CSeriesConverter::*builder)(), const std::string& work) {
  SeriesRun run(work);
  auto fields = run.Run(builder);
  // A wrong count is reported without ending the test, so the return below must cope with an empty
  // list; its empty string then fails the caller's comparison too.
  EXPECT_EQ(1u, fields.size()) << testing_support::Readable(work);
  return fields.empty() ? std::string() : fields[0].second;
}

// Seventeen bytes that stand unchanged between the years and the TILL= code in every row below.
// With the date (8), the status letter (1), two years (4 + 4) and the closing code (2) they make
// 36 bytes of data.
const std::string kFixed = "km y0jpny50      ";

// How an absent YEAR2= is filled depends on the status letter: the rows expect 9999 behind a and
// e, four blanks behind b and c. REPRO=c gives e when PSTAT= is absent, but PSTAT=d beside it
// gives b.
TEST(GeneralProcessingDataTest, Table) {
  const std::string today(kFixedDate);
  // Widths count bytes. 1985030年 has 9, and a cut at 8 would halve 年, so seven digits and a blank
  // remain; of the 6 bytes of 年年年 the first two characters fill the four exactly.
  struct {
    const char* what;
    std::string work, data;
  } cases[] = {
      {"nothing", Record({}), today + "a    9999" + kFixed + "da"},
      {"ceased serial", Record({"PSTAT=d", "YEAR1=1950", "CRTDT=19850301"}),
       "19850301b1950    " + kFixed + "da"},
      {"current serial", Record({"PSTAT=c", "YEAR1=1907", "YEAR2=9999", "TILL=ba"}),
       today + "a19079999" + kFixed + "ba"},
      {"status unknown", Record({"PSTAT=u", "YEAR1=19uu"}), today + "c19uu    " + kFixed + "da"},
      {"reproduction without status", Record({"REPRO=c"}), today + "e    9999" + kFixed + "da"},
      {"other reproduction", Record({"REPRO=x"}), today + "a    9999" + kFixed + "da"},
      {"status decides over reproduction", Record({"PSTAT=d", "REPRO=c", "YEAR2=1990"}),
       today + "b    1990" + kFixed + "da"},
      // Deliberately one character for a status the list lacks: "status unknown".
      {"unlisted status", Record({"PSTAT=zz", "YEAR1=2000"}),
       today + "c2000    " + kFixed + "da"},
      // Deliberately cut or padded to their positions.
      {"over-long values are cut", Record({"CRTDT=1985030112", "YEAR1=19071", "YEAR2=99999",
                                          "TILL=bax"}),
       "19850301a19079999" + kFixed + "ba"},
      {"short values are padded", Record({"CRTDT=1985", "YEAR1=19", "YEAR2=1", "TILL=b"}),
       "1985    a19  1   " + kFixed + "b "},
      {"a two-byte character is never cut in half", Record({"CRTDT=1985030年", "YEAR1=年年年"}),
       std::string("1985030 a年年9999") + kFixed + "da"},
      // Empty items, as NII sends them, count as absent.
      {"empty items", Record({"CRTDT=", "PSTAT=", "REPRO=", "YEAR1=", "YEAR2=", "TILL="}),
       today + "a    9999" + kFixed + "da"},
  };
  for (const auto& c : cases) {
    std::string field = Built(&CSeriesConverter::AddGeneralProcessingData, c.work);
    EXPECT_GBK_EQ("  @a" + c.data, field) << c.what;
    // The comparison above would also pass if table and builder had the same wrong length; this
    // would not: 2 indicators, 2 bytes of @a, 36 of data.
    EXPECT_EQ(40u, field.size()) << c.what;
  }
}

// TXTL= is read in three-byte codes, each its own @a, with jpn when there is none; ORGL= goes
// whole into @c and turns the first indicator to 1. In 日本jpn three bytes would split 本, so the
// first piece takes four.
TEST(LanguageFieldTest, Table) {
  struct {
    const char* what;
    std::string work, field;
  } cases[] = {
      {"no languages", Record({}), "0 @ajpn"},
      {"one language", Record({"TXTL=jpn"}), "0 @ajpn"},
      {"two languages and the original", Record({"TXTL=jpneng", "ORGL=eng"}), "1 @ajpn@aeng@ceng"},
      {"three languages", Record({"TXTL=jpnengfre"}), "0 @ajpn@aeng@afre"},
      {"original of two codes stays whole", Record({"TXTL=jpn", "ORGL=engfre"}), "1 @ajpn@cengfre"},
      {"empty items are no languages", Record({"TXTL=", "ORGL="}), "0 @ajpn"},
      {"a cut never splits a character", Record({"TXTL=日本jpn"}), "0 @a日本@ajpn"},
  };
  for (const auto& c : cases) {
    EXPECT_GBK_EQ(c.field, Built(&CSeriesConverter::AddLanguageField, c.work)) << c.what;
  }
}

TEST(CountryAndFormTest, Table) {
  EXPECT_EQ("  @aJP", Built(&CSeriesConverter::AddCountryField, Record({"CNTRY=ja"})));
  EXPECT_EQ("  @aCH", Built(&CSeriesConverter::AddCountryField, Record({"CNTRY=sz"})));
  // The lookup heeds case: ja becomes JP, but JA passes through as it came.
  EXPECT_EQ("  @aJA", Built(&CSeriesConverter::AddCountryField, Record({"CNTRY=JA"})));
  // Without CNTRY= no field is made, so this case cannot use Built, which expects exactly one.
  SeriesRun none(Record({"NBN=1"}));
  EXPECT_TRUE(none.Run(&CSeriesConverter::AddCountryField).empty());

  // The code is compared whole: bd starts like b, yet gives the default r.
  struct {
    std::string work, field;
  } forms[] = {
      {Record({"GMD=b"}), "  @af"},
      {Record({"GMD=d"}), "  @ah"},
      {Record({"GMD=a"}), "  @ar"},
      {Record({"GMD=bd"}), "  @ar"},
      {Record({"GMD="}), "  @ar"},
      {Record({}), "  @ar"},
  };
  for (const auto& f : forms) {
    EXPECT_EQ(f.field, Built(&CSeriesConverter::AddFormOfItem, f.work)) << f.work;
  }
}

// Absent and unlisted differ: with no items the first three positions read z, y, y, with unlisted
// codes blank, u, u. Codes are matched whole, not cut as in 100, so TYPE=pp is not p. REGL=x gives
// y, while REGL=y is unlisted and gives u.
TEST(SerialCodedDataTest, Table) {
  struct {
    const char* what;
    std::string work, field;
  } cases[] = {
      {"nothing", Record({}), "  @azyy    0yd0"},
      {"periodical, monthly, regular", Record({"TYPE=p", "FREQ=m", "REGL=r"}), "  @aafa    0yd0"},
      {"irregular frequency code", Record({"FREQ=i"}), "  @azny    0yd0"},
      {"newspaper, daily, normalized", Record({"TYPE=n", "FREQ=d", "REGL=n"}), "  @acab    0yd0"},
      {"series, unknown, irregular", Record({"TYPE=m", "FREQ=u", "REGL=x"}), "  @abuy    0yd0"},
      {"other frequency", Record({"FREQ=z", "REGL=u"}), "  @azzu    0yd0"},
      // Deliberately one character for an unlisted code: the list's "unknown"
      // for frequency and regularity, a blank for the type (no such code).
      {"unlisted codes", Record({"TYPE=q", "FREQ=x", "REGL=y"}), "  @a uu    0yd0"},
      {"over-long codes", Record({"TYPE=pp", "FREQ=mm", "REGL=rr"}), "  @a uu    0yd0"},
      {"empty codes count as absent", Record({"TYPE=", "FREQ=", "REGL="}), "  @azyy    0yd0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.field, Built(&CSeriesConverter::AddSerialCodedData, c.work)) << c.what;
  }
}

// FREQ= codes as the table lists them, each one character.
TEST(SerialCodedDataTest, EveryFrequencyCode) {
  // Input and output letters overlap, so an untranslated code can look plausible: d becomes a, but
  // a becomes k.
  const std::pair<const char*, char> table[] = {
      {"d", 'a'}, {"c", 'b'}, {"w", 'c'}, {"e", 'd'}, {"s", 'e'}, {"m", 'f'},
      {"b", 'g'}, {"q", 'h'}, {"t", 'i'}, {"f", 'j'}, {"a", 'k'}, {"g", 'l'},
      {"h", 'm'}, {"i", 'n'}, {"j", 'o'}, {"u", 'u'}, {"z", 'z'}};
  for (const auto& [nii, code] : table) {
    std::string expected = std::string("  @az") + code + "y    0yd0";
    EXPECT_EQ(expected, Built(&CSeriesConverter::AddSerialCodedData,
                              Record({std::string("FREQ=") + nii})))
        << nii;
  }
}

}  // namespace
