#include "standins/project-server/store.h"

#include <ctime>
#include <optional>
#include <sqlite3.h>

namespace standin {
namespace {

constexpr const char* kColumnSep = "\xA1\xFE";   // 〓

struct TableDef {
  const char* name;
  std::vector<const char*> columns;   // in the order the senders name them
  bool hasId;
  bool hasWriteTime;
};

const std::vector<TableDef>& Tables() {
  static const std::vector<TableDef> tables = {
      {"TavrinUser", {"username", "content", "writetime"}, false, true},
      {"TavrinVers", {"type", "content"}, false, false},
      {"TavrinFile", {"fname", "content"}, false, false},
      {"TavrinLogin", {"vekid", "clienttime"}, false, false},
      {"TavrinWarn", {"vekid", "content"}, false, false},
      {"TavrinNews", {"id", "vekid", "vekids", "content", "writetime"}, true, true},
      {"TavrinNiiID", {"vekid", "content"}, false, false},
      {"TavrinSystem", {"vekid", "content"}, false, false},
  };
  return tables;
}

const TableDef* FindTable(std::string_view name) {
  for (const TableDef& t : Tables())
    if (name == t.name) return &t;
  return nullptr;
}

// The whitelisted spelling of a column of the table, nullptr when it has none.
const char* FindColumn(const TableDef& table, std::string_view name) {
  for (const char* c : table.columns)
    if (name == c) return c;
  return nullptr;
}

bool Writable(std::string_view column) { return column != "id" && column != "writetime"; }

class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  bool ok() const { return stmt_ != nullptr; }
  void Bind(int i, std::string_view text) {
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int i, long long n) { sqlite3_bind_int64(stmt_, i, n); }
  int Step() { return sqlite3_step(stmt_); }
  std::string Text(int column) {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string();
  }
  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

StoreAnswer DbFail(sqlite3* db) { return StoreAnswer::Fail(std::string("数据库错误：") + sqlite3_errmsg(db)); }
StoreAnswer NoTable() { return StoreAnswer::Fail("数据表不存在"); }
StoreAnswer NoColumn(std::string_view name) { return StoreAnswer::Fail("字段不存在：" + std::string(name)); }

void MatchFunction(sqlite3_context* context, int, sqlite3_value** args) {
  const unsigned char* pattern = sqlite3_value_text(args[0]);
  int patternBytes = sqlite3_value_bytes(args[0]);
  const unsigned char* value = sqlite3_value_text(args[1]);
  int valueBytes = sqlite3_value_bytes(args[1]);
  if (!pattern || !value) {
    sqlite3_result_int(context, 0);
    return;
  }
  sqlite3_result_int(context, MatchPattern({reinterpret_cast<const char*>(pattern), size_t(patternBytes)},
                                           {reinterpret_cast<const char*>(value), size_t(valueBytes)}));
}

// The SELECT list of the named columns; nullptr entry when a name is unknown.
bool OutputColumns(const TableDef& table, const std::vector<std::string>& names, std::string* list,
                   int* count, std::string* unknown) {
  *count = 0;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    const char* column = FindColumn(table, name);
    if (!column) {
      *unknown = name;
      return false;
    }
    if (*count) *list += ", ";
    *list += column;
    ++*count;
  }
  return true;
}

// What a read (Select, Browse) names: its table and the SELECT list of its
// columns, or the answer that refuses it.
struct ReadColumns {
  const TableDef* table = nullptr;
  std::string list;
  int count = 0;
  std::optional<StoreAnswer> refusal;
};

ReadColumns ResolveRead(std::string_view tableName, const std::vector<std::string>& names) {
  ReadColumns read;
  read.table = FindTable(tableName);
  if (!read.table) {
    read.refusal = NoTable();
    return read;
  }
  std::string unknown;
  if (!OutputColumns(*read.table, names, &read.list, &read.count, &unknown))
    read.refusal = NoColumn(unknown);
  else if (read.count == 0)
    read.refusal = StoreAnswer::Fail("未指定返回字段");
  return read;
}

StoreAnswer ReadRows(Statement& statement, int columns, sqlite3* db) {
  StoreAnswer answer;
  for (;;) {
    int rc = statement.Step();
    if (rc == SQLITE_DONE) return answer;
    if (rc != SQLITE_ROW) return DbFail(db);
    std::string row;
    for (int i = 0; i < columns; ++i) {
      if (i) row += kColumnSep;
      row += statement.Text(i);
    }
    answer.rows.push_back(std::move(row));
  }
}

}  // namespace

bool MatchPattern(std::string_view pattern, std::string_view value) {
  // Iterative wildcard match: remember the last "*" and retry from there.
  size_t p = 0, v = 0, star = std::string_view::npos, resume = 0;
  while (v < value.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = v;
    } else if (p < pattern.size() && pattern[p] == value[v]) {
      ++p;
      ++v;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      v = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string WriteTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::unique_ptr<Store> Store::Open(const std::string& path, std::string* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    if (error) *error = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  for (const TableDef& t : Tables()) {
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + t.name + " (";
    bool first = true;
    for (const char* c : t.columns) {
      if (!first) sql += ", ";
      first = false;
      if (std::string_view(c) == "id")
        sql += "id INTEGER PRIMARY KEY AUTOINCREMENT";
      else
        sql += std::string(c) + " TEXT NOT NULL DEFAULT ''";
    }
    sql += ")";
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      if (error) *error = message ? message : "schema";
      sqlite3_free(message);
      sqlite3_close(db);
      return nullptr;
    }
  }
  sqlite3_create_function(db, "tavrin_match", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, MatchFunction,
                          nullptr, nullptr);
  return std::unique_ptr<Store>(new Store(db));
}

Store::~Store() { sqlite3_close(db_); }

StoreAnswer Store::Select(std::string_view tableName, const std::vector<std::string>& names,
                          std::string_view columnName, std::string_view value, long long begin,
                          long long limit) {
  ReadColumns read = ResolveRead(tableName, names);
  if (read.refusal) return *read.refusal;
  const char* column = FindColumn(*read.table, columnName);
  if (!column) return NoColumn(columnName);
  bool pattern = value.find('*') != std::string_view::npos;
  std::string sql = "SELECT " + read.list + " FROM " + read.table->name + " WHERE " +
                    (pattern ? std::string("tavrin_match(?1, ") + column + ")" : std::string(column) + " = ?1") +
                    " ORDER BY rowid LIMIT ?2 OFFSET ?3";
  Statement statement(db_, sql);
  if (!statement.ok()) return DbFail(db_);
  statement.Bind(1, value);
  statement.Bind(2, limit);
  statement.Bind(3, begin);
  return ReadRows(statement, read.count, db_);
}

StoreAnswer Store::Browse(std::string_view tableName, const std::vector<std::string>& names, long long begin,
                          long long limit) {
  ReadColumns read = ResolveRead(tableName, names);
  if (read.refusal) return *read.refusal;
  Statement statement(db_,
                      "SELECT " + read.list + " FROM " + read.table->name + " ORDER BY rowid LIMIT ?1 OFFSET ?2");
  if (!statement.ok()) return DbFail(db_);
  statement.Bind(1, limit);
  statement.Bind(2, begin);
  return ReadRows(statement, read.count, db_);
}

StoreAnswer Store::Number(std::string_view tableName) {
  const TableDef* table = FindTable(tableName);
  if (!table) return NoTable();
  Statement statement(db_, std::string("SELECT COUNT(*) FROM ") + table->name);
  if (!statement.ok()) return DbFail(db_);
  return ReadRows(statement, 1, db_);
}

StoreAnswer Store::Insert(std::string_view tableName,
                          const std::vector<std::pair<std::string, std::string>>& values) {
  const TableDef* table = FindTable(tableName);
  if (!table) return NoTable();
  if (values.empty()) return StoreAnswer::Fail("未指定写入字段");
  std::string columns, marks;
  std::vector<const char*> used;
  for (const auto& [name, value] : values) {
    const char* column = FindColumn(*table, name);
    if (!column || !Writable(column)) return NoColumn(name);
    for (const char* u : used)
      if (u == column) return StoreAnswer::Fail("字段重复：" + name);
    used.push_back(column);
    if (!columns.empty()) columns += ", ", marks += ", ";
    columns += column;
    marks += "?";
  }
  if (table->hasWriteTime) columns += ", writetime", marks += ", ?";
  Statement statement(db_, std::string("INSERT INTO ") + table->name + " (" + columns + ") VALUES (" + marks + ")");
  if (!statement.ok()) return DbFail(db_);
  int i = 1;
  for (const auto& pair : values) statement.Bind(i++, pair.second);
  if (table->hasWriteTime) statement.Bind(i++, WriteTimeNow());
  if (statement.Step() != SQLITE_DONE) return DbFail(db_);
  return {};
}

StoreAnswer Store::Update(std::string_view tableName, std::string_view setName, std::string_view setValue,
                          std::string_view columnName, std::string_view value) {
  const TableDef* table = FindTable(tableName);
  if (!table) return NoTable();
  const char* target = FindColumn(*table, setName);
  if (!target || !Writable(target)) return NoColumn(setName);
  const char* column = FindColumn(*table, columnName);
  if (!column) return NoColumn(columnName);
  std::string sql = std::string("UPDATE ") + table->name + " SET " + target + " = ?1" +
                    (table->hasWriteTime ? ", writetime = ?3" : "") + " WHERE " + column + " = ?2";
  Statement statement(db_, sql);
  if (!statement.ok()) return DbFail(db_);
  statement.Bind(1, setValue);
  statement.Bind(2, value);
  if (table->hasWriteTime) statement.Bind(3, WriteTimeNow());
  if (statement.Step() != SQLITE_DONE) return DbFail(db_);
  return {};
}

StoreAnswer Store::Delete(std::string_view tableName, std::string_view columnName, std::string_view value) {
  const TableDef* table = FindTable(tableName);
  if (!table) return NoTable();
  const char* column = FindColumn(*table, columnName);
  if (!column) return NoColumn(columnName);
  Statement statement(db_, std::string("DELETE FROM ") + table->name + " WHERE " + column + " = ?1");
  if (!statement.ok()) return DbFail(db_);
  statement.Bind(1, value);
  if (statement.Step() != SQLITE_DONE) return DbFail(db_);
  return {};
}

StoreAnswer Store::PutStamp(std::string_view type, std::string_view stamp) {
  StoreAnswer found = Select("TavrinVers", {"type"}, "type", type, 0, 1);
  if (!found.ok) return found;
  if (type.find('*') == std::string_view::npos && !found.rows.empty())
    return Update("TavrinVers", "content", stamp, "type", type);
  return Insert("TavrinVers", {{"type", std::string(type)}, {"content", std::string(stamp)}});
}

StoreAnswer Store::RemoveProgramFile(std::string_view name) {
  Statement statement(db_, "DELETE FROM TavrinFile WHERE substr(CAST(fname AS BLOB), 1, ?2) = CAST(?1 AS BLOB) "
                      "AND length(CAST(fname AS BLOB)) = ?2 + 4");
  if (!statement.ok()) return DbFail(db_);
  std::string prefix = std::string(name) + "-";
  statement.Bind(1, prefix);
  statement.Bind(2, static_cast<long long>(prefix.size()));
  if (statement.Step() != SQLITE_DONE) return DbFail(db_);
  return {};
}

}  // namespace standin
