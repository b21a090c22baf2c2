// Speed of saving: ISO 2709 records built from the records the real
// converters make of the stand-in catalogue, rows saved into the temporary
// database (empty, and holding 100,000 rows), records appended to an
// exchange file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/exchange_file.h"
#include "catalog/iso2709.h"
#include "catalog/record.h"
#include "catalog/temporary_db.h"
#include "common/contracts/converter_call.h"
#include "common/plugin_result.h"
#include "platform/db/db.h"
#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "platform/text/gbk.h"
#include "platform/text/gbk_chars.h"

namespace {

namespace stdfs = std::filesystem;

// A catalogue file (UTF-8, one item a line) as the NII client hands it on.
std::string NiiRecord(const stdfs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    out += text::Utf8ToGbkLossy(line) + text::kRS;
  }
  return out;
}

// Every monograph, serial and author record of the catalogue, converted.
const std::vector<std::string>& ConvertedRecords() {
  static const std::vector<std::string> records = [] {
    std::vector<std::string> out;
    const std::string catalogue = std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/nii/";
    const std::pair<const char*, const char*> kinds[] = {
        {"BOOK", contracts::kBooksConverter},
        {"SERIAL", contracts::kSeriesConverter},
        {"NAME", contracts::kAuthorConverter}};
    for (const auto& [folder, converter] : kinds) {
      for (const auto& e : stdfs::directory_iterator(catalogue + folder)) {
        const std::string argument = contracts::ConverterArgument(TAVRIN_APP_DIR, NiiRecord(e.path()));
        plugin::CallResult r = plugin::CallPlugin(TAVRIN_APP_DIR, converter, argument);
        if (r.status != plugin::Status::Ok || r.answer.rfind(common::kDoneMark, 0) != 0) continue;
        const std::string body = r.answer.substr(common::kDoneMark.size());
        out.push_back(body.substr(0, body.find(contracts::kRecordEnd)));
      }
    }
    return out;
  }();
  return records;
}

// A fresh folder for one benchmark's files, removed at the end.
class TempFolder {
 public:
  // The random number keeps the folders of separate runs and benchmarks apart.
  TempFolder() : path_(stdfs::temp_directory_path() / ("tavrin-bench-" + std::to_string(std::random_device{}()))) {
    stdfs::create_directories(path_);
  }
  ~TempFolder() { stdfs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  stdfs::path path_;
};

void BM_BuildIsoRecordFromRecordText(benchmark::State& st) {
  const std::vector<std::string>& records = ConvertedRecords();
  // Checked before the loop, as an empty list would leave nothing to time.
  if (records.empty()) {
    st.SkipWithError("no converted records");
    return;
  }
  size_t bytes = 0;
  for (auto _ : st) {
    for (const std::string& text : records) {
      // FromRecordText is inside the timed loop, so the figure covers parsing the text as well as
      // building the record.
      catalog::IsoBuild iso = catalog::BuildIsoRecord(catalog::FromRecordText(text));
      bytes += iso.record.size();
      benchmark::DoNotOptimize(iso.record.data());
    }
  }
  // One iteration is a pass over all records: 10 iterations over 50 records count as 500 items.
  // The bytes are those of the ISO records built, not of the texts read.
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(records.size()));
  st.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BuildIsoRecordFromRecordText);

// Built once and used by both saving benchmarks before their loops start. It needs at least one
// converted record, since at(0) throws on an empty list; monographs are converted first, so it is
// one of them whenever any converts.
const std::string& SampleIsoRecord() {
  static const std::string record = catalog::BuildIsoRecord(catalog::FromRecordText(ConvertedRecords().at(0))).record;
  return record;
}

// Saves into a copy of the delivered database that already holds range(0) rows.
void BM_DatabaseSave(benchmark::State& st) {
  TempFolder folder;
  const std::string path = folder.File("terlabm.mdb");
  if (!fs::CopyFile(std::string(TAVRIN_APP_DIR) + "/terlabm.mdb", path)) {
    st.SkipWithError("no delivered database");
    return;
  }
  const std::string& record = SampleIsoRecord();
  {
    // This block ends the fill's own connection before timing starts; the timed saves are given
    // only the path.
    std::string error;
    auto database = db::Database::Open(path, &error);
    // One transaction spans the whole fill, so 100,000 rows take one commit instead of one each.
    // With range(0) at 0 the loop is passed over and the commit has no rows.
    db::Transaction fill(*database);
    auto insert = database->Prepare("INSERT INTO Table_MARC VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int64_t n = 1; n <= st.range(0); ++n) {
      const std::vector<std::string> values = catalog::BibRowValues(record, n, "20240131");
      // Each row is the same record under its own number n. Parameters count from 1, so values[0]
      // is bound to parameter 1.
      for (size_t i = 0; i < values.size(); ++i) insert->BindText(static_cast<int>(i) + 1, values[i]);
      insert->Run();
      insert->Reset();
    }
    // The statement is released before the commit, while the database it was prepared on is still
    // open.
    insert.reset();
    if (!fill.Commit()) {
      st.SkipWithError(database->Error().c_str());
      return;
    }
  }
  // Every iteration adds a row, so range(0) is the size at the start and the table grows while it
  // is measured.
  for (auto _ : st) {
    catalog::DbSave saved = catalog::AppendBibRecordToDb(path, record, "20240131");
    if (!saved.ok) {
      // SkipWithError does not leave the loop by itself, hence the break.
      st.SkipWithError(saved.error.c_str());
      break;
    }
  }
  st.SetItemsProcessed(st.iterations());
}
// Wall-clock time is reported because waiting for the disk does not show up as CPU time.
BENCHMARK(BM_DatabaseSave)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExchangeFileAppend(benchmark::State& st) {
  TempFolder folder;
  const std::string path = folder.File("book.iso");
  const std::string& record = SampleIsoRecord();
  // The file does not exist before the first append and grows with each one after it.
  for (auto _ : st) {
    if (catalog::AppendToExchangeFile(path, record) != catalog::ExchangeAppend::Saved) {
      st.SkipWithError("append failed");
      break;
    }
  }
  st.SetItemsProcessed(st.iterations());
  // Two bytes beyond the record are counted for each append: 500 appends of a 1,000-byte record
  // make 501,000 bytes.
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(record.size() + 2));
}
BENCHMARK(BM_ExchangeFileAppend)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
