// The one SQLite wrapper: a database file opened read-write, prepared
// statements with bound values, transactions that take the write lock at
// their start, and the engine's own message for every failure.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement;

class Database {
 public:
  // Opens an existing database file for reading and writing; never creates
  // one. nullptr and *error (the engine's message) when it cannot.
  static std::unique_ptr<Database> Open(const std::string& path, std::string* error);
  // Creates a new empty database file (the build's schema tool, tests).
  static std::unique_ptr<Database> Create(const std::string& path, std::string* error);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // How long a statement waits for another connection's lock before it
  // fails with "database is locked".
  void SetBusyTimeout(int milliseconds);

  // Runs statements that take no values (a schema, PRAGMA). False and
  // Error() on failure.
  bool Execute(std::string_view sql);
  // nullptr and Error() when the text does not compile (a missing table or
  // column, not a database).
  std::unique_ptr<Statement> Prepare(std::string_view sql);

  // Adds the SQL function name(a, b): 1 where predicate holds for the two
  // texts (their bytes), 0 where it does not or either is NULL.
  using TextPredicate = bool (*)(std::string_view a, std::string_view b);
  bool AddPredicate(const char* name, TextPredicate predicate);

  // The engine's message for the last failure.
  const std::string& Error() const { return error_; }

 private:
  friend class Statement;
  friend class Transaction;
  explicit Database(sqlite3* handle) : handle_(handle) {}
  bool Fail();
  sqlite3* handle_;
  std::string error_;
};

class Statement {
 public:
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Values by position, from 1. A text is stored as its bytes.
  bool BindText(int position, std::string_view text);
  bool BindInt(int position, int64_t value);
  bool BindNull(int position);

  enum class Step { Row, Done, Failed };
  Step Next();
  // Runs to the end; false and the database's Error() on failure.
  bool Run();
  // Ready to run again with new values.
  void Reset();

  bool IsNull(int column) const;
  int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  Statement(Database& db, sqlite3_stmt* handle) : db_(db), handle_(handle) {}
  Database& db_;
  sqlite3_stmt* handle_;
};

// BEGIN IMMEDIATE: the write lock is taken at the start (waiting up to the
// busy time-out), so what is read inside stays true until COMMIT. Rolled back
// when it goes out of scope uncommitted.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool Began() const { return began_; }
  // True only when COMMIT succeeded; otherwise the database's Error().
  bool Commit();

 private:
  Database& db_;
  bool began_ = false;
  bool open_ = false;
};

}  // namespace db
