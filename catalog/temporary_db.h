// Saving records into the temporary database: one row of Table_MARC
// (bibliographic) or Table_GFMARC (authority) per record, filled by column
// position; the record number is the largest recordid + 1 (1 in an empty
// table), taken and used in the one transaction that adds the row.
#pragma once

#include <string>
#include <vector>

namespace catalog {

inline constexpr const char* kBibTable = "Table_MARC";
inline constexpr const char* kAuthTable = "Table_GFMARC";
// How long a save waits for another workstation's save to end.
inline constexpr int kDbBusyMilliseconds = 10000;

// The row's values by column position: 14 for a bibliographic record, 15
// for an authority record; today is "%Y%m%d".
std::vector<std::string> BibRowValues(const std::string& isoRecord, long long number, const std::string& today);
std::vector<std::string> AuthRowValues(const std::string& isoRecord, long long number, const std::string& today);

struct DbSave {
  bool ok = false;           // true only once the row is committed
  long long number = 0;      // the record number of the saved row
  std::string error;         // the engine's message when not saved
};

// "保存临时库 - " + the engine's message, for a save that failed.
std::string DbFailureMessage(const DbSave& save);

// dbPath as SavePath gives it; the file must exist (it is never created).
DbSave AppendBibRecordToDb(const std::string& dbPath, const std::string& isoRecord, const std::string& today,
                           int busyMilliseconds = kDbBusyMilliseconds);
DbSave AppendAuthRecordToDb(const std::string& dbPath, const std::string& isoRecord, const std::string& today,
                            int busyMilliseconds = kDbBusyMilliseconds);

}  // namespace catalog
