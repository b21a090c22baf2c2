#include "platform/db/db.h"

#include <sqlite3.h>

#include "platform/fs/disk_names.h"

namespace db {

namespace {

std::unique_ptr<Database> OpenWith(const std::string& path, int flags, std::string* error,
                                   std::unique_ptr<Database> (*make)(sqlite3*)) {
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(fs::ToDisk(path).c_str(), &handle, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    sqlite3_close(handle);
    return nullptr;
  }
  sqlite3_extended_result_codes(handle, 1);
  return make(handle);
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string* error) {
  // Without the create flag a missing file is an error, not a new empty database.
  return OpenWith(path, SQLITE_OPEN_READWRITE, error,
                  [](sqlite3* h) { return std::unique_ptr<Database>(new Database(h)); });
}

std::unique_ptr<Database> Database::Create(const std::string& path, std::string* error) {
  return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error,
                  [](sqlite3* h) { return std::unique_ptr<Database>(new Database(h)); });
}

// This form of close accepts statements not yet finalized: SQLite keeps the connection until the
// last of them is gone.
Database::~Database() { sqlite3_close_v2(handle_); }

bool Database::Fail() {
  error_ = sqlite3_errmsg(handle_);
  return false;
}

void Database::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(handle_, milliseconds); }

bool Database::Execute(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a terminating zero, which a string_view does not promise, hence the copy.
  std::string text(sql);
  if (sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  error_ = message ? message : sqlite3_errmsg(handle_);
  sqlite3_free(message);
  return false;
}

std::unique_ptr<Statement> Database::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // Only the first statement in the text is compiled; whatever follows it is ignored.
  if (sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK ||
      stmt == nullptr) {
    sqlite3_finalize(stmt);
    // Text of nothing but blanks or comments compiles without an error to no statement, so SQLite
    // has no message for it.
    if (stmt == nullptr && sqlite3_errcode(handle_) == SQLITE_OK) error_ = "empty statement";
    else Fail();
    return nullptr;
  }
  return std::unique_ptr<Statement>(new Statement(*this, stmt));
}

namespace {

void CallPredicate(sqlite3_context* context, int, sqlite3_value** args) {
  auto predicate = *static_cast<Database::TextPredicate*>(sqlite3_user_data(context));
  const unsigned char* a = sqlite3_value_text(args[0]);
  // The length is asked for after the text, because fetching the text may convert the value and
  // change its size.
  int aBytes = sqlite3_value_bytes(args[0]);
  const unsigned char* b = sqlite3_value_text(args[1]);
  int bBytes = sqlite3_value_bytes(args[1]);
  // An SQL NULL arrives as a null pointer, so the predicate is not called and the answer is 0.
  bool holds = a && b &&
               predicate({reinterpret_cast<const char*>(a), static_cast<size_t>(aBytes)},
                         {reinterpret_cast<const char*>(b), static_cast<size_t>(bBytes)});
  sqlite3_result_int(context, holds ? 1 : 0);
}

void FreePredicate(void* holder) { delete static_cast<Database::TextPredicate*>(holder); }

}  // namespace

// The function is registered as deterministic, so the predicate must give the same answer for the
// same two texts; SQLite may reuse a result.
bool Database::AddPredicate(const char* name, TextPredicate predicate) {
  // The engine frees the holder when the function goes, also on failure.
  if (sqlite3_create_function_v2(handle_, name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new TextPredicate(predicate),
                                 CallPredicate, nullptr, nullptr, FreePredicate) == SQLITE_OK)
    return true;
  return Fail();
}

Statement::~Statement() { sqlite3_finalize(handle_); }

bool Statement::BindText(int position, std::string_view text) {
  // A null pointer would bind NULL, not the empty text.
  const char* bytes = text.data() ? text.data() : "";
  // SQLite makes its own copy, so the caller's text may go before the statement runs. Positions
  // count from 1, while result columns count from 0.
  if (sqlite3_bind_text(handle_, position, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK)
    return true;
  return db_.Fail();
}

bool Statement::BindInt(int position, int64_t value) {
  if (sqlite3_bind_int64(handle_, position, value) == SQLITE_OK) return true;
  return db_.Fail();
}

bool Statement::BindNull(int position) {
  if (sqlite3_bind_null(handle_, position) == SQLITE_OK) return true;
  return db_.Fail();
}

Statement::Step Statement::Next() {
  int rc = sqlite3_step(handle_);
  if (rc == SQLITE_ROW) return Step::Row;
  if (rc == SQLITE_DONE) return Step::Done;
  db_.Fail();
  return Step::Failed;
}

// Rows are stepped over and dropped, so a statement that returns rows also runs to its end.
bool Statement::Run() {
  for (;;) {
    Step s = Next();
    if (s == Step::Done) return true;
    if (s == Step::Failed) return false;
  }
}

void Statement::Reset() {
  sqlite3_reset(handle_);
  // sqlite3_reset alone keeps the bound values; after this a parameter not bound again is NULL.
  sqlite3_clear_bindings(handle_);
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(handle_, column) == SQLITE_NULL; }

int64_t Statement::Int(int column) const { return sqlite3_column_int64(handle_, column); }

// NULL and the empty text both come back empty; IsNull tells them apart.
std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(handle_, column);
  int bytes = sqlite3_column_bytes(handle_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : std::string();
}

Transaction::Transaction(Database& db) : db_(db) {
  // IMMEDIATE asks for the write lock now, so a conflict with another writer shows here and not at
  // the first write. If it fails, Commit answers false and the destructor does nothing.
  began_ = db_.Execute("BEGIN IMMEDIATE");
  open_ = began_;
}

Transaction::~Transaction() {
  if (!open_) return;
  // Keep the failure that made the caller give up, not the roll-back's.
  std::string kept = db_.error_;
  db_.Execute("ROLLBACK");
  db_.error_ = std::move(kept);
}

bool Transaction::Commit() {
  if (!open_) return false;
  if (!db_.Execute("COMMIT")) {
    // A COMMIT that failed on a lock leaves the transaction open: the
    // destructor rolls it back.
    open_ = sqlite3_get_autocommit(db_.handle_) == 0;
    return false;
  }
  open_ = false;
  return true;
}

}  // namespace db
