// The author records of the stand-in catalogue (tests/fixtures/nii/NAME),
// in the form the NII client hands them over, converted by the real
// TavrinTransAuthor and compared with the CNMARC records derived by hand
// (tests/fixtures/convert/authority). The converted records are also written
// as ISO 2709 for the outside reader that the next test runs.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/plugin/plugin.h"
#include "tests/plugin/convert_authority/iso2709_test_writer.h"
#include "tests/support/converted_records.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::FixtureLines;
using testing_support::ReadFixture;

// The expected answer: one field a line (the label first), "<FS>", then one
// warning a line; "{TODAY}" stands for the date of the conversion.
std::string ExpectedAnswer(const std::string& id, const std::string& today) {
  std::string record, warnings;
  bool inWarnings = false;
  for (std::string line : FixtureLines(ReadFixture("convert/authority/" + id + ".marc"))) {
    if (line == "<FS>") {
      inWarnings = true;
      continue;
    }
    for (size_t at = line.find("{TODAY}"); at != std::string::npos; at = line.find("{TODAY}"))
      line.replace(at, 7, today);
    std::string gbk = testing_support::Gbk(line);
    if (inWarnings) {
      warnings += gbk + '\x1B';
    } else {
      if (!record.empty()) record.push_back('\x1E');
      record += gbk;
    }
  }
  return "$QRN$C=" + record + '\x1C' + warnings;
}

const char* const kRecords[] = {
    "DA00223011",  // person with two see-from groups, one of empty forms
    "DA00387291",  // person with a see-from group
    "DA00044771",  // person with heading forms only
    "DA00502317",  // person with an empty place
    "DA00021940",  // corporate body with a see-also group
    "DA00139885",  // corporate body with empty date and note
};

TEST(AuthorityFixtureTest, CatalogueAuthorRecordsConvertAsDerived) {
  testing_support::TempAppDir app;
  std::string iso;
  for (const char* id : kRecords) {
    std::string today, answer;
    for (int attempt = 0; attempt < 2; ++attempt) {  // the date may turn meanwhile
      today = testing_support::TodayStamp();
      plugin::CallResult r =
          plugin::CallPlugin(app.path(), "TavrinTransAuthor", app.path() + "◎" + testing_support::NiiRecordFixture("nii/NAME/" + std::string(id) + ".txt"));
      ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
      answer = r.answer;
      if (today == testing_support::TodayStamp()) break;
    }
    const std::string expected = ExpectedAnswer(id, today);
    EXPECT_GBK_EQ(expected, answer) << id;
    const std::string body = answer.substr(7, answer.find('\x1C') - 7);
    iso += iso2709_test::ToIso2709(body);
  }
  std::ofstream out(std::string(TAVRIN_BINARY_DIR) + "/tests/plugin/convert_authority/authority_records.iso",
                    std::ios::binary);
  out << iso;
  ASSERT_TRUE(out.good());
}

}  // namespace
