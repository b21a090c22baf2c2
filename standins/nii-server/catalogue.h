// The stand-in's catalogue: one record per file in a folder per database
// (BOOK/, SERIAL/, NAME/ ...), each line one item or group mark of the record
// as the server sends it. Files are UTF-8 and are held as GBK.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace niistandin {

struct Record {
  std::string database;             // the folder name: BOOK, SERIAL, NAME
  std::string id;                   // the "ID=" value
  std::vector<std::string> lines;   // GBK, without line ends, "_DBNAME_=" first

  // Values of every line that begins with tag ("TRD="), in record order.
  std::vector<std::string> Values(std::string_view tag) const;
  // The first such value, or the empty text.
  std::string First(std::string_view tag) const;
};

class Catalogue {
 public:
  // Reads every "<folder>/<DB>/*.txt"; problems go to *errors (one a line),
  // the records that read well are kept.
  static Catalogue Load(const std::string& folder, std::string* errors);

  // Records of a database, ordered by ID; empty for an unknown database.
  const std::vector<Record>& Database(std::string_view name) const;
  const Record* FindById(std::string_view id) const;   // in any database
  size_t size() const;

  // Adds a record (tests of the catalogue itself).
  void Add(Record record);

 private:
  std::map<std::string, std::vector<Record>, std::less<>> databases_;
};

// A record from its GBK text (LF or CR LF line ends); false
// with *error when it has no "_DBNAME_=" first line or no "ID=" line.
bool ParseRecord(std::string_view gbkText, Record* record, std::string* error);

// The lines of a text, LF or CR LF removed; empty lines are kept, and a last
// LF ends the last line rather than opening an empty one.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace niistandin
