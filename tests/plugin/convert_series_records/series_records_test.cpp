// Whole serial records through the real TavrinTransSeries plug-in, compared
// field by field with CNMARC records derived by hand (tests/fixtures/convert/
// series/*.cnmarc.txt; the format is in the README there).
#include <gtest/gtest.h>

#include "tests/support/converted_records.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::NiiRecordFixture;

constexpr char FS = 0x1C;

void CheckRecord(const std::string& record, const std::string& expectedFile) {
  SCOPED_TRACE(expectedFile);
  // The delivered folder: the subject builder reads its lists from Config/.
  testing_support::TempAppDir app(true);
  testing_support::ExpectConvertsAs(app.path(), "TavrinTransSeries", record,
                                    testing_support::ReadExpectedRecord(expectedFile));
}

TEST(SeriesRecordsTest, CeasedMonthly) {
  CheckRecord(NiiRecordFixture("nii/SERIAL/AN10474830.txt"), "convert/series/AN10474830.cnmarc.txt");
}

TEST(SeriesRecordsTest, CurrentMonthlyWithItsAuthorRecord) {
  std::string text = NiiRecordFixture("nii/SERIAL/AN00005281.txt");
  text.push_back(FS);
  text += NiiRecordFixture("nii/NAME/DA00021940.txt");
  CheckRecord(text, "convert/series/AN00005281.cnmarc.txt");
}

TEST(SeriesRecordsTest, SerialInTwoSeries) {
  CheckRecord(NiiRecordFixture("convert/series/serial_in_series.txt"),
              "convert/series/serial_in_series.cnmarc.txt");
}

}  // namespace
