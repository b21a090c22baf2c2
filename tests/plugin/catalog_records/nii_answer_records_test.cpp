// Answers of the real TavrinRomateNII from the stand-in's catalogue, read by
// the catalogue core into the converter's record list; each record of the
// list converts as the catalogue's own fixture records do.
#include <gtest/gtest.h>

#include "catalog/conversion_list.h"
#include "catalog/nii_answer.h"
#include "platform/plugin/plugin.h"
#include "remote/nii/nii_files.h"
#include "tests/plugin/remote_nii/nii_fixture.h"
#include "tests/support/converted_records.h"
#include "tests/support/gbk_print.h"

namespace {

using catalog::ConversionList;
using catalog::NiiAnswer;
using testing_support::NiiRecordFixture;

// Each test sends one query through Ask, reads the reply with ReadNiiAnswer and turns it into a
// ConversionList. The list's records then go through the converter plug-ins and are compared with
// expected records or with converted catalogue files.
class CatalogNiiAnswerTest : public niitest::NiiPluginTest {
 protected:
  // This overrides the base fixture's SetUp, so the base version has to be called explicitly, and
  // it runs before the settings, handle and server steps.
  void SetUp() override {
    NiiPluginTest::SetUp();
    WriteDefaultSettings();
    WriteHandle(nii::TodayStamp());
    StartServer();
  }

  // The answer's content, behind its done mark.
  std::string Ask(const std::string& command, const std::string& db, const std::string& expression) {
    const std::string answer = CallBare(Argument(command, db, db, expression, niitest::kRightsC));
    // EXPECT rather than ASSERT, because a fatal check cannot be used in a function that returns a
    // value; the test goes on after a failure here.
    EXPECT_EQ(0u, answer.rfind("$QRN$C=", 0)) << testing_support::Readable(answer);
    // The mark "$QRN$C=" is 7 bytes long. An answer of 7 bytes or fewer gives an empty string,
    // which also keeps substr from throwing on a short one.
    return answer.size() > 7 ? answer.substr(7) : std::string();
  }

  // The plug-in argument is the application folder, "◎", then the record text. A failed call is
  // reported, but its answer is still returned.
  std::string Answer(const std::string& plugin, const std::string& record) {
    plugin::CallResult r = plugin::CallPlugin(converters_.path(), plugin, converters_.path() + "◎" + record);
    EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
    return r.answer;
  }

  // Each author record of the list converts as its catalogue file does.
  void ExpectAuthoritiesAsCatalogue(const ConversionList& list, const std::vector<std::string>& ids) {
    // Fatal, since the loop indexes the list by the positions of ids. It leaves only this helper,
    // not the calling test.
    ASSERT_EQ(ids.size(), list.authorities.size());
    for (size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE(ids[i]);
      EXPECT_EQ("TavrinTransAuthor", list.authorities[i].converter);
      // Both sides are converted live, so this shows that the list's text is equivalent to the
      // catalogue file, not that the conversion itself is right. The ids must be given in list
      // order.
      EXPECT_GBK_EQ(Answer("TavrinTransAuthor", NiiRecordFixture("nii/NAME/" + ids[i] + ".txt")),
                    Answer(list.authorities[i].converter, list.authorities[i].recordText));
    }
  }

  testing_support::TempAppDir converters_{true};   // the delivered Config/ lists
};

TEST_F(CatalogNiiAnswerTest, OneMonographWithThreeAuthors) {
  NiiAnswer a = catalog::ReadNiiAnswer(Ask("SEARCH", "BOOK", "TITLEKEY=\"日本語の歴史\""));
  // An absent count falls back to 0 and so fails against 1.
  EXPECT_EQ(1u, a.hits.value.value_or(0));
  EXPECT_EQ(1u, a.returned.value.value_or(0));
  ASSERT_EQ(1u, a.briefs.size());
  EXPECT_EQ("BOOK", a.briefs[0].database);
  EXPECT_EQ("BA40226613", a.briefs[0].id);
  EXPECT_GBK_EQ("東京大学出版会, 1997.6", a.briefs[0].publication);
  EXPECT_EQ(catalog::DetailKind::Book, a.detailKind);

  ConversionList list = catalog::BuildConversionList(a);
  EXPECT_EQ("TavrinTransBooks", list.bibliographic.converter);
  testing_support::ExpectConvertsAs(converters_.path(), list.bibliographic.converter, list.bibliographic.recordText,
                                    testing_support::ReadExpectedRecord("convert/books/BA40226613.cnmarc.txt"));
  ExpectAuthoritiesAsCatalogue(list, {"DA00502317", "DA00782019", "DA00644528"});
}

TEST_F(CatalogNiiAnswerTest, FetchedMonographHasNoCountsOrBriefs) {
  NiiAnswer a = catalog::ReadNiiAnswer(Ask("SEARCHID", "BOOK", "ID=\"BA62004518\""));
  // Checks presence, not value: a count of zero that was sent would fail here.
  EXPECT_FALSE(a.hits.present);
  EXPECT_FALSE(a.returned.present);
  EXPECT_TRUE(a.briefs.empty());
  ConversionList list = catalog::BuildConversionList(a);
  testing_support::ExpectConvertsAs(converters_.path(), list.bibliographic.converter, list.bibliographic.recordText,
                                    testing_support::ReadExpectedRecord("convert/books/BA62004518.cnmarc.txt"));
  ExpectAuthoritiesAsCatalogue(list, {"DA00044771"});
}

TEST_F(CatalogNiiAnswerTest, SerialGoesToTheSerialConverter) {
  NiiAnswer a = catalog::ReadNiiAnswer(Ask("SEARCH", "SERIAL", "ISSNKEY=\"0385-4000\""));
  EXPECT_EQ(catalog::DetailKind::Serial, a.detailKind);
  ConversionList list = catalog::BuildConversionList(a);
  // The converter name is checked apart from the conversion, which runs whichever converter the
  // list names.
  EXPECT_EQ("TavrinTransSeries", list.bibliographic.converter);
  testing_support::ExpectConvertsAs(converters_.path(), list.bibliographic.converter, list.bibliographic.recordText,
                                    testing_support::ReadExpectedRecord("convert/series/AN00005281.cnmarc.txt"));
  ExpectAuthoritiesAsCatalogue(list, {"DA00021940"});
}

TEST_F(CatalogNiiAnswerTest, NoHitsGiveZeroCountsAndNoRecord) {
  NiiAnswer a = catalog::ReadNiiAnswer(Ask("SEARCH", "BOOK", "TITLEKEY=\"存在しない書名\""));
  // The fallback 99 tells a missing count from a real zero: only a count that was read as 0
  // passes.
  EXPECT_EQ(0u, a.hits.value.value_or(99));
  EXPECT_EQ(0u, a.returned.value.value_or(99));
  EXPECT_EQ(catalog::DetailKind::None, a.detailKind);
  EXPECT_TRUE(a.briefs.empty());
  EXPECT_TRUE(a.authorRecords.empty());
}

}  // namespace
