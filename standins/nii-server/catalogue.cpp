/*
 * Keeps the records in memory, one vector for each database, ordered by ID. Load turns each text
 * file into GBK, has ParseRecord check its form, compares its database with the folder name and
 * passes it to Add. Database and FindById hand out references and pointers into these vectors,
 * which a later Add can invalidate; CatpService keeps such pointers in its result sets.
 */
#include "standins/nii-server/catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text/gbk.h"

namespace niistandin {

namespace stdfs = std::filesystem;

// Matches the start of the line only, so the tag needs its "=": "TRD" alone would also take lines
// of a longer tag beginning with it.
std::vector<std::string> Record::Values(std::string_view tag) const {
  std::vector<std::string> out;
  for (const std::string& line : lines)
    if (line.compare(0, tag.size(), tag) == 0) out.push_back(line.substr(tag.size()));
  return out;
}

std::string Record::First(std::string_view tag) const {
  for (const std::string& line : lines)
    if (line.compare(0, tag.size(), tag) == 0) return line.substr(tag.size());
  return {};
}

// "a\r\n\r\nb\n" gives "a", "" and "b". Splitting GBK by bytes works because the second byte of a
// GBK character is never LF.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t lf = text.find('\n', from);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::string_view line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    from = end + 1;
  }
  return lines;
}

bool ParseRecord(std::string_view text, Record* record, std::string* error) {
  // Built apart and moved out at the end, so *record is untouched when the text is refused.
  Record r;
  for (std::string& line : SplitLines(text))
    if (!line.empty()) r.lines.push_back(std::move(line));
  const std::string_view kDb = "_DBNAME_=";
  if (r.lines.empty() || r.lines.front().compare(0, kDb.size(), kDb) != 0) {
    if (error) *error = "the first line is not _DBNAME_=";
    return false;
  }
  r.database = r.lines.front().substr(kDb.size());
  r.id = r.First("ID=");
  if (r.id.empty()) {
    if (error) *error = "no ID= line";
    return false;
  }
  *record = std::move(r);
  return true;
}

Catalogue Catalogue::Load(const std::string& folder, std::string* errors) {
  Catalogue catalogue;
  std::error_code ec;
  // With ec given, a folder that cannot be opened yields no entries instead of throwing, and the
  // message is added after the loop.
  for (const auto& db : stdfs::directory_iterator(folder, ec)) {
    if (!db.is_directory()) continue;
    for (const auto& file : stdfs::directory_iterator(db.path(), ec)) {
      if (file.path().extension() != ".txt") continue;
      std::ifstream in(file.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      auto gbk = text::Utf8ToGbk(bytes.str());
      // Stays empty only when conversion, form and folder name are all in order; any text here
      // keeps the record out.
      std::string problem;
      Record record;
      if (!gbk) {
        problem = "a character without a GBK form";
      } else if (ParseRecord(*gbk, &record, &problem)) {
        if (record.database != db.path().filename().string())
          problem = "_DBNAME_=" + record.database + " in folder " + db.path().filename().string();
      }
      if (problem.empty()) {
        catalogue.Add(std::move(record));
      } else if (errors) {
        *errors += file.path().string() + ": " + problem + "\n";
      }
    }
  }
  if (ec && errors) *errors += folder + ": " + ec.message() + "\n";
  return catalogue;
}

const std::vector<Record>& Catalogue::Database(std::string_view name) const {
  // Gives the unknown name something lasting to refer to, since the function returns a reference.
  static const std::vector<Record> none;
  auto it = databases_.find(name);
  return it == databases_.end() ? none : it->second;
}

const Record* Catalogue::FindById(std::string_view id) const {
  // Databases are searched in name order, so an ID present in two of them is found in the first.
  for (const auto& [name, records] : databases_)
    for (const Record& r : records)
      if (r.id == id) return &r;
  return nullptr;
}

size_t Catalogue::size() const {
  size_t n = 0;
  for (const auto& [name, records] : databases_) n += records.size();
  return n;
}

void Catalogue::Add(Record record) {
  auto& records = databases_[record.database];
  // IDs compare as text, so "BN10" stands before "BN9". A record whose ID is already there goes in
  // ahead of it; neither is dropped.
  auto at = std::lower_bound(records.begin(), records.end(), record.id,
                             [](const Record& r, const std::string& id) { return r.id < id; });
  records.insert(at, std::move(record));
}

}  // namespace niistandin
