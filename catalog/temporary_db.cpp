/*
 * Adds one record as a new row of a database table and reports its number or the error. Both
 * public savers go through AppendRow, which opens the database anew, finds the next number,
 * inserts and commits. Reading the largest number and inserting share one transaction, so the
 * number belongs to the row it was taken for.
 */
#include "catalog/temporary_db.h"

#include "platform/db/db.h"

namespace catalog {

namespace {

// The order is the table's column order: the number stands seventh, the kind ninth, the date
// thirteenth. The number travels as text like the rest, since the insert binds text throughout.
std::vector<std::string> RowValues(const std::string& isoRecord, long long number, const std::string& today,
                                   const char* kind) {
  return {"1", isoRecord, "0", "", "", "0", std::to_string(number), "", kind, "default", "", "", today, "43654"};
}

// Puts a stock text in place of an empty message, so a failed save always has something to show.
DbSave Failed(std::string error) {
  DbSave s;
  s.error = error.empty() ? std::string("unknown database failure") : std::move(error);
  return s;
}

DbSave AppendRow(const std::string& dbPath, const std::string& table, const std::string& isoRecord,
                 const std::string& today, bool authority, int busyMilliseconds) {
  std::string error;
  std::unique_ptr<db::Database> database = db::Database::Open(dbPath, &error);
  if (!database) return Failed(error);
  // Set before the transaction begins, so the wait is already in force for that step.
  database->SetBusyTimeout(busyMilliseconds);

  db::Transaction transaction(*database);
  if (!transaction.Began()) return Failed(database->Error());
  auto largest = database->Prepare("SELECT MAX(recordid) FROM " + table);
  if (!largest) return Failed(database->Error());
  if (largest->Next() != db::Statement::Step::Row) return Failed(database->Error());
  // MAX gives one row even for an empty table, with NULL in it, so NULL means number 1 and a
  // missing row means a failure. A largest recordid of 41 gives 42.
  const long long number = largest->IsNull(0) ? 1 : largest->Int(0) + 1;
  largest.reset();

  const std::vector<std::string> values =
      authority ? AuthRowValues(isoRecord, number, today) : BibRowValues(isoRecord, number, today);
  // No columns are named, so the count of values must match the table. The placeholders follow the
  // list: 14 for a bibliographic row, 15 for an authority row.
  std::string sql = "INSERT INTO " + table + " VALUES (";
  for (size_t i = 0; i < values.size(); ++i) sql += i ? ", ?" : "?";
  sql += ")";
  auto insert = database->Prepare(sql);
  if (!insert) return Failed(database->Error());
  for (size_t i = 0; i < values.size(); ++i)
    if (!insert->BindText(static_cast<int>(i) + 1, values[i])) return Failed(database->Error());
  if (!insert->Run()) return Failed(database->Error());
  insert.reset();
  if (!transaction.Commit()) return Failed(database->Error());

  // The number is handed out only after the commit; a failed save leaves it 0.
  DbSave saved;
  saved.ok = true;
  saved.number = number;
  return saved;
}

}  // namespace

std::vector<std::string> BibRowValues(const std::string& isoRecord, long long number, const std::string& today) {
  return RowValues(isoRecord, number, today, "cnmarc");
}

std::vector<std::string> AuthRowValues(const std::string& isoRecord, long long number, const std::string& today) {
  // An authority row is the common 14 values with one more at the end.
  std::vector<std::string> values = RowValues(isoRecord, number, today, "gfcnmarc");
  values.push_back("宋体");
  return values;
}

std::string DbFailureMessage(const DbSave& save) { return "保存临时库 - " + save.error; }

DbSave AppendBibRecordToDb(const std::string& dbPath, const std::string& isoRecord, const std::string& today,
                           int busyMilliseconds) {
  return AppendRow(dbPath, kBibTable, isoRecord, today, false, busyMilliseconds);
}

DbSave AppendAuthRecordToDb(const std::string& dbPath, const std::string& isoRecord, const std::string& today,
                            int busyMilliseconds) {
  return AppendRow(dbPath, kAuthTable, isoRecord, today, true, busyMilliseconds);
}

}  // namespace catalog
