// Whole serial records through the real TavrinTransSeries plug-in, compared
// field by field with CNMARC records derived by hand (tests/fixtures/convert/
// series/*.cnmarc.txt; the format is in the README there).
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/plugin/plugin.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::Gbk;
using testing_support::Readable;

constexpr char RS = 0x1E;
constexpr char FS = 0x1C;
constexpr char ESC = 0x1B;

std::string ReadFile(const std::string& relative) {
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/" + relative);
  if (!in) throw std::runtime_error("missing fixture " + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// An NII record file as the NII client hands it on: each line in GBK
// followed by RS.
std::string NiiRecord(const std::string& relative) {
  std::string text;
  for (const std::string& line : Lines(ReadFile(relative))) {
    if (line.empty()) continue;
    text += Gbk(line);
    text.push_back(RS);
  }
  return text;
}

struct Expected {
  std::string leader;
  std::vector<std::string> fields;  // tag + field text, GBK
  std::vector<std::string> pending;
  std::vector<std::string> warnings;
};

Expected ReadExpected(const std::string& relative) {
  Expected e;
  for (const std::string& line : Lines(ReadFile(relative))) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("LDR ", 0) == 0) {
      e.leader = line.substr(4);
    } else if (line.rfind("pending ", 0) == 0) {
      std::istringstream in(line.substr(8));
      for (std::string p; in >> p;) e.pending.push_back(p);
    } else if (line.rfind("warning ", 0) == 0) {
      e.warnings.push_back(Gbk(line.substr(8)));
    } else {
      // "TAG text": the text keeps its leading blanks.
      e.fields.push_back(Gbk(line.substr(0, 3) + (line.size() > 4 ? line.substr(4) : "")));
    }
  }
  return e;
}

bool Matches(const std::string& tag, const std::string& pattern) {
  if (pattern.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (pattern[i] != 'x' && pattern[i] != tag[i]) return false;
  }
  return true;
}

bool IsPending(const std::string& tag, const Expected& e) {
  for (const std::string& p : e.pending) {
    if (Matches(tag, p)) return true;
  }
  return false;
}

std::string Today() {
  std::time_t now = std::time(nullptr);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y%m%d", std::localtime(&now));
  return buffer;
}

void CheckRecord(const std::string& record, const std::string& expectedFile) {
  SCOPED_TRACE(expectedFile);
  // The delivered folder: the subject builder reads its lists from Config/.
  testing_support::TempAppDir app(true);
  const std::string before = Today();
  plugin::CallResult r =
      plugin::CallPlugin(app.path(), "TavrinTransSeries", app.path() + "◎" + record);
  const std::string after = Today();
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  ASSERT_EQ(0u, r.answer.rfind("$QRN$C=", 0)) << Readable(r.answer);
  const std::string body = r.answer.substr(7);
  const size_t fs = body.find(FS);
  ASSERT_NE(std::string::npos, fs);
  const std::string marc = body.substr(0, fs);
  const std::string warnings = body.substr(fs + 1);
  const Expected e = ReadExpected(expectedFile);

  ASSERT_GE(marc.size(), 24u);
  EXPECT_EQ(e.leader, marc.substr(0, 24));
  std::vector<std::string> actual;
  for (size_t p = marc.find(RS, 24); p != std::string::npos;) {
    size_t next = marc.find(RS, p + 1);
    std::string field = marc.substr(p + 1, next == std::string::npos ? std::string::npos : next - p - 1);
    if (!IsPending(field.substr(0, 3), e)) actual.push_back(field);
    p = next;
  }
  // The version stamp: the moment of the call, "%Y%m%d%H%M%S.5".
  for (std::string& field : actual) {
    if (field.rfind("005", 0) != 0) continue;
    EXPECT_EQ(3u + 16u, field.size()) << field;
    EXPECT_EQ(".5", field.substr(field.size() - 2));
    const std::string date = field.substr(3, 8);
    EXPECT_TRUE(date == before || date == after) << field;
    field = "005{NOW}";
  }
  ASSERT_EQ(e.fields.size(), actual.size()) << Readable(marc);
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_GBK_EQ(e.fields[i], actual[i]);

  // Every warning, in order, each ended by ESC.
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < warnings.size()) {
    size_t end = warnings.find(ESC, begin);
    ASSERT_NE(std::string::npos, end) << "a warning without ESC: " << Readable(warnings);
    std::string line = warnings.substr(begin, end - begin);
    lines.push_back(line);
    begin = end + 1;
  }
  ASSERT_EQ(e.warnings.size(), lines.size()) << Readable(warnings);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_GBK_EQ(e.warnings[i], lines[i]);
}

TEST(SeriesRecordsTest, CeasedMonthly) {
  CheckRecord(NiiRecord("nii/SERIAL/AN10474830.txt"), "convert/series/AN10474830.cnmarc.txt");
}

TEST(SeriesRecordsTest, CurrentMonthlyWithItsAuthorRecord) {
  std::string text = NiiRecord("nii/SERIAL/AN00005281.txt");
  text.push_back(FS);
  text += NiiRecord("nii/NAME/DA00021940.txt");
  CheckRecord(text, "convert/series/AN00005281.cnmarc.txt");
}

TEST(SeriesRecordsTest, SerialInTwoSeries) {
  CheckRecord(NiiRecord("convert/series/serial_in_series.txt"),
              "convert/series/serial_in_series.cnmarc.txt");
}

}  // namespace
