// The monographs of the stand-in catalogue (tests/fixtures/nii/BOOK), each
// with the author records its <AL> groups point to, converted by the real
// TavrinTransBooks and compared field by field with the CNMARC records
// derived by hand (tests/fixtures/convert/books). The converted records are
// also written as ISO 2709 for the outside reader that runs next.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/plugin/plugin.h"
#include "tests/plugin/convert_authority/iso2709_test_writer.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::Gbk;
using testing_support::Readable;

constexpr char RS = 0x1E;
constexpr char FS = 0x1C;
constexpr char ESC = 0x1B;

std::string ReadFixture(const std::string& relative) {
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// An NII record file as the NII client hands it on: each line in GBK
// followed by RS. The AID= values are collected for the author records.
std::string NiiRecord(const std::string& relative, std::vector<std::string>* authorIds = nullptr) {
  std::string text;
  for (const std::string& line : Lines(ReadFixture(relative))) {
    if (line.empty()) continue;
    if (authorIds && line.rfind("AID=", 0) == 0) authorIds->push_back(line.substr(4));
    text += Gbk(line);
    text.push_back(RS);
  }
  return text;
}

// The book record, then each of its author records behind an FS.
std::string BookWithAuthors(const std::string& id) {
  std::vector<std::string> authors;
  std::string text = NiiRecord("nii/BOOK/" + id + ".txt", &authors);
  for (const std::string& author : authors) {
    text.push_back(FS);
    text += NiiRecord("nii/NAME/" + author + ".txt");
  }
  return text;
}

struct Expected {
  std::string leader;
  std::vector<std::string> fields;  // tag + field text, GBK
  std::vector<std::string> warnings;
};

Expected ReadExpected(const std::string& id) {
  Expected e;
  for (const std::string& line : Lines(ReadFixture("convert/books/" + id + ".cnmarc.txt"))) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("LDR ", 0) == 0) {
      e.leader = line.substr(4);
    } else if (line.rfind("warning ", 0) == 0) {
      e.warnings.push_back(Gbk(line.substr(8)));
    } else {
      e.fields.push_back(Gbk(line.substr(0, 3) + (line.size() > 4 ? line.substr(4) : "")));
    }
  }
  return e;
}

std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y%m%d", &local);
  return buffer;
}

const char* const kBooks[] = {
    "BA33829470", "BA40226613", "BA51129031", "BA62004518",
    "BA71820345", "BA84417720", "BA90551268", "BB01762954",
};

TEST(BooksRecordsTest, CatalogueMonographsConvertAsDerived) {
  // The delivered folder: the subject builder reads its lists from Config/.
  testing_support::TempAppDir app(true);
  std::string iso;
  for (const char* id : kBooks) {
    SCOPED_TRACE(id);
    const std::string before = Today();
    plugin::CallResult r =
        plugin::CallPlugin(app.path(), "TavrinTransBooks", app.path() + "◎" + BookWithAuthors(id));
    const std::string after = Today();
    ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
    ASSERT_EQ(0u, r.answer.rfind("$QRN$C=", 0)) << Readable(r.answer);
    const std::string body = r.answer.substr(7);
    const size_t fs = body.find(FS);
    ASSERT_NE(std::string::npos, fs);
    const std::string marc = body.substr(0, fs);
    const std::string warnings = body.substr(fs + 1);
    const Expected e = ReadExpected(id);

    ASSERT_GE(marc.size(), 24u);
    EXPECT_EQ(e.leader, marc.substr(0, 24));
    std::vector<std::string> actual;
    for (size_t p = marc.find(RS, 24); p != std::string::npos;) {
      const size_t next = marc.find(RS, p + 1);
      actual.push_back(marc.substr(p + 1, next == std::string::npos ? std::string::npos : next - p - 1));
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
    EXPECT_EQ(e.fields.size(), actual.size()) << Readable(marc);
    for (size_t i = 0; i < actual.size() && i < e.fields.size(); ++i) EXPECT_GBK_EQ(e.fields[i], actual[i]);

    std::vector<std::string> lines;
    for (size_t begin = 0; begin < warnings.size();) {
      const size_t end = warnings.find(ESC, begin);
      ASSERT_NE(std::string::npos, end) << "a warning without ESC: " << Readable(warnings);
      lines.push_back(warnings.substr(begin, end - begin));
      begin = end + 1;
    }
    EXPECT_EQ(e.warnings.size(), lines.size()) << Readable(warnings);
    for (size_t i = 0; i < lines.size() && i < e.warnings.size(); ++i) EXPECT_GBK_EQ(e.warnings[i], lines[i]);

    iso += iso2709_test::ToIso2709(marc);
  }
  std::ofstream out(std::string(TAVRIN_BINARY_DIR) + "/tests/plugin/convert_books/book_records.iso",
                    std::ios::binary);
  out << iso;
  ASSERT_TRUE(out.good());
}

}  // namespace
