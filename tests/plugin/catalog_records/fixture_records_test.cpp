// Every record the real converters make from the stand-in catalogue (the
// monographs with their authors, the serials, the author records): read into
// the record model and written back byte for byte, built as ISO 2709 records
// and saved into one exchange file as the workspace saves them, for the
// outside readers that run next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalog/exchange_file.h"
#include "catalog/iso2709.h"
#include "catalog/record.h"
#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "tests/plugin/convert_authority/iso2709_test_writer.h"
#include "tests/support/converted_records.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::NiiRecordFixture;

const std::string kOut = std::string(TAVRIN_BINARY_DIR) + "/tests/plugin/catalog_records/";

// The record text of a converter's answer (before its FS).
std::string Converted(const std::string& appDir, const std::string& plugin, const std::string& record) {
  plugin::CallResult r = plugin::CallPlugin(appDir, plugin, appDir + "◎" + record);
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_EQ(0u, r.answer.rfind("$QRN$C=", 0)) << testing_support::Readable(r.answer);
  const std::string body = r.answer.size() > 7 ? r.answer.substr(7) : std::string();
  return body.substr(0, body.find('\x1C'));
}

std::string BookWithAuthors(const std::string& id) {
  std::vector<std::string> authors;
  std::string text = NiiRecordFixture("nii/BOOK/" + id + ".txt", &authors);
  for (const std::string& author : authors) text += "\x1C" + NiiRecordFixture("nii/NAME/" + author + ".txt");
  return text;
}

struct Source {
  std::string name;
  std::string plugin;
  std::string record;
  std::string expected;   // the hand-derived answer, when there is one
};

std::vector<Source> AllSources() {
  std::vector<Source> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/nii/BOOK")) {
    const std::string id = e.path().stem().string();
    out.push_back({id, "TavrinTransBooks", BookWithAuthors(id), "convert/books/" + id + ".cnmarc.txt"});
  }
  out.push_back({"AN10474830", "TavrinTransSeries", NiiRecordFixture("nii/SERIAL/AN10474830.txt"),
                 "convert/series/AN10474830.cnmarc.txt"});
  out.push_back({"AN00005281", "TavrinTransSeries",
                 NiiRecordFixture("nii/SERIAL/AN00005281.txt") + "\x1C" + NiiRecordFixture("nii/NAME/DA00021940.txt"),
                 "convert/series/AN00005281.cnmarc.txt"});
  out.push_back({"serial_in_series", "TavrinTransSeries", NiiRecordFixture("convert/series/serial_in_series.txt"),
                 "convert/series/serial_in_series.cnmarc.txt"});
  for (const auto& e : std::filesystem::directory_iterator(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/nii/NAME")) {
    const std::string id = e.path().stem().string();
    out.push_back({id, "TavrinTransAuthor", NiiRecordFixture("nii/NAME/" + id + ".txt"), ""});
  }
  std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
  return out;
}

TEST(CatalogFixtureRecordsTest, ConvertedRecordsRoundTripAndSaveAsExchangeRecords) {
  testing_support::TempAppDir app(true);
  const std::string isoFile = kOut + "fixture_records.iso";
  ASSERT_TRUE(fs::RemoveFile(isoFile));
  std::ofstream tags(kOut + "fixture_records.tags", std::ios::binary);
  int saved = 0;
  for (const Source& s : AllSources()) {
    SCOPED_TRACE(s.name);
    const std::string marc = s.expected.empty() ? Converted(app.path(), s.plugin, s.record)
                                                : testing_support::ExpectConvertsAs(app.path(), s.plugin, s.record,
                                                                                    testing_support::ReadExpectedRecord(s.expected));
    ASSERT_GE(marc.size(), 24u);
    const catalog::Record record = catalog::FromRecordText(marc);
    EXPECT_EQ(marc, catalog::ToRecordText(record)) << testing_support::Readable(marc);

    const catalog::IsoBuild iso = catalog::BuildIsoRecord(record);
    ASSERT_TRUE(iso.ok()) << testing_support::Readable(iso.Message());
    // The same bytes as the tests' own small writer makes from the text.
    EXPECT_EQ(iso2709_test::ToIso2709(marc), iso.record);
    ASSERT_EQ(catalog::ExchangeAppend::Saved, catalog::AppendToExchangeFile(isoFile, iso.record));
    ++saved;

    // What an outside reader must find: the tags in order, with the count of
    // subfields of each data field.
    std::string line;
    for (const catalog::Field& f : record.fields)
      line += (line.empty() ? "" : " ") + f.tag() + (f.HasIndicators() ? ":" + std::to_string(f.subfields().size()) : "");
    tags << line << "\n";
  }
  EXPECT_EQ(24, saved);   // 8 monographs, 3 serials, 13 author records
  ASSERT_TRUE(tags.good());
}

}  // namespace
