// Whole records through a converter plug-in, compared field by field and
// warning by warning with a CNMARC record derived by hand
// (tests/fixtures/convert/<area>/*.cnmarc.txt; the format is in
// tests/fixtures/convert/series/README.md).
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A file below tests/fixtures/, whole; throws when it is missing.
std::string ReadFixture(const std::string& relative);
// Lines of a text, CR before LF dropped.
std::vector<std::string> FixtureLines(const std::string& text);
// An NII record fixture (UTF-8, one item a line) as the NII client hands it
// on: each item in GBK followed by RS. The AID= values go to authorIds.
std::string NiiRecordFixture(const std::string& relative, std::vector<std::string>* authorIds = nullptr);
// Today's local date "%Y%m%d".
std::string TodayStamp();

struct ExpectedRecord {
  std::string leader;
  std::vector<std::string> fields;    // tag + field text, GBK
  std::vector<std::string> warnings;  // without their ESC, GBK
};
ExpectedRecord ReadExpectedRecord(const std::string& relative);

// Converts record with the plug-in in appDir and checks the answer against
// the expected record (005 against the date of the call). Answers the
// converted CNMARC record text.
std::string ExpectConvertsAs(const std::string& appDir, const std::string& pluginName,
                             const std::string& record, const ExpectedRecord& expected);

}  // namespace testing_support
