/*
 * Reads record fixtures and checks a converter plug-in's answer against them. NiiRecordFixture
 * builds the input and ReadExpectedRecord the expected result, both from UTF-8 lines turned into
 * GBK. ExpectConvertsAs then calls the plug-in, splits the answer into record and warnings, and
 * compares each part in order. Mismatches are reported as test failures, while a missing fixture
 * throws.
 */
#include "tests/support/converted_records.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/plugin/plugin.h"
#include "tests/support/gbk_print.h"

namespace testing_support {

namespace {
constexpr char RS = 0x1E;
constexpr char FS = 0x1C;
constexpr char ESC = 0x1B;
}  // namespace

std::string ReadFixture(const std::string& relative) {
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> FixtureLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // A newline at the end of the text adds no empty last line, but blank lines inside it are kept
  // for the callers to skip.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::string NiiRecordFixture(const std::string& relative, std::vector<std::string>* authorIds) {
  std::string text;
  for (const std::string& line : FixtureLines(ReadFixture(relative))) {
    if (line.empty()) continue;
    // The value is stored as it stands in the file, before the GBK conversion; the line still goes
    // into the record too.
    if (authorIds && line.rfind("AID=", 0) == 0) authorIds->push_back(line.substr(4));
    text += Gbk(line);
    text.push_back(RS);
  }
  return text;
}

std::string TodayStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y%m%d", &local);
  return buffer;
}

ExpectedRecord ReadExpectedRecord(const std::string& relative) {
  ExpectedRecord e;
  for (const std::string& line : FixtureLines(ReadFixture(relative))) {
    // Blank lines and lines starting with # are not part of the expected record.
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("LDR ", 0) == 0) {
      e.leader = line.substr(4);
    } else if (line.rfind("warning ", 0) == 0) {
      e.warnings.push_back(Gbk(line.substr(8)));
    } else {
      // "TAG text": the text keeps its leading blanks.
      e.fields.push_back(Gbk(line.substr(0, 3) + (line.size() > 4 ? line.substr(4) : "")));
    }
  }
  return e;
}

std::string ExpectConvertsAs(const std::string& appDir, const std::string& pluginName,
                             const std::string& record, const ExpectedRecord& e) {
  // The date is taken on both sides of the call, so a run that crosses midnight still matches one
  // of them.
  const std::string before = TodayStamp();
  plugin::CallResult r = plugin::CallPlugin(appDir, pluginName, appDir + "◎" + record);
  const std::string after = TodayStamp();
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  // rfind from position 0 tests for a prefix; its 7 bytes are cut off below.
  if (r.answer.rfind("$QRN$C=", 0) != 0) {
    ADD_FAILURE() << "not a done answer: " << Readable(r.answer);
    return {};
  }
  const std::string body = r.answer.substr(7);
  const size_t fs = body.find(FS);
  if (fs == std::string::npos) {
    ADD_FAILURE() << "no FS in the answer: " << Readable(r.answer);
    return {};
  }
  const std::string marc = body.substr(0, fs);
  const std::string warnings = body.substr(fs + 1);

  // Needed before the search from byte 24 and the leader comparison, which both assume a full
  // leader.
  if (marc.size() < 24) {
    ADD_FAILURE() << "no leader: " << Readable(marc);
    return marc;
  }
  EXPECT_EQ(e.leader, marc.substr(0, 24));
  std::vector<std::string> actual;
  // A field runs from one RS to the next, or to the end of the text. After the leader, RS 001X RS
  // 200Y gives "001X" and "200Y"; a closing RS would add an empty field.
  for (size_t p = marc.find(RS, 24); p != std::string::npos;) {
    const size_t next = marc.find(RS, p + 1);
    actual.push_back(marc.substr(p + 1, next == std::string::npos ? std::string::npos : next - p - 1));
    p = next;
  }
  // The version stamp: the moment of the call, "%Y%m%d%H%M%S.5".
  for (std::string& field : actual) {
    if (field.rfind("005", 0) != 0) continue;
    // Tag of 3, then 14 digits of date and time, then ".5": 19 bytes in all.
    EXPECT_EQ(3u + 16u, field.size()) << field;
    EXPECT_EQ(".5", field.substr(field.size() - 2));
    const std::string date = field.substr(3, 8);
    EXPECT_TRUE(date == before || date == after) << field;
    // The time changes with each run, so the checked stamp is replaced by the fixed text that
    // expected records must use.
    field = "005{NOW}";
  }
  EXPECT_EQ(e.fields.size(), actual.size()) << Readable(marc);
  // Stops at the shorter list; a difference in length is already reported by the size check.
  for (size_t i = 0; i < actual.size() && i < e.fields.size(); ++i) EXPECT_GBK_EQ(e.fields[i], actual[i]);

  // Every warning, in order, each ended by ESC.
  std::vector<std::string> lines;
  // With ESC as the end mark, "a" ESC "b" ESC gives two warnings and no empty third one.
  for (size_t begin = 0; begin < warnings.size();) {
    const size_t end = warnings.find(ESC, begin);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a warning without ESC: " << Readable(warnings);
      break;
    }
    lines.push_back(warnings.substr(begin, end - begin));
    begin = end + 1;
  }
  EXPECT_EQ(e.warnings.size(), lines.size()) << Readable(warnings);
  for (size_t i = 0; i < lines.size() && i < e.warnings.size(); ++i) EXPECT_GBK_EQ(e.warnings[i], lines[i]);
  return marc;
}

}  // namespace testing_support
