#include "standins/project-server/store.h"

#include <optional>

#include "common/pieces.h"
#include "platform/clock/clock.h"
#include "platform/fs/disk_names.h"

namespace standin {
namespace {

struct TableDef {
  const char* name;
  std::vector<const char*> columns;   // in the order the senders name them
  bool hasId;
  // When set, Insert and Update add writetime to their SQL themselves, so the column list must
  // contain it too.
  bool hasWriteTime;
};

// Built once and kept until the program ends, so the name pointers handed out by FindColumn stay
// valid and can be compared by address.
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

// Guards only the columns being written; id and writetime may still be read or used in a
// condition.
bool Writable(std::string_view column) { return column != "id" && column != "writetime"; }

StoreAnswer DbFail(const db::Database& db) { return StoreAnswer::Fail("数据库错误：" + db.Error()); }
StoreAnswer NoTable() { return StoreAnswer::Fail("数据表不存在"); }
StoreAnswer NoColumn(std::string_view name) { return StoreAnswer::Fail("字段不存在：" + std::string(name)); }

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
    // Goes by the columns accepted so far, not by the position in names: {"", "content"} gives
    // "content" with a count of 1 and no leading comma.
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
  // Set when the read must not run. The table may then be null and the list half filled, so
  // callers test this first.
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

// The columns argument must equal the length of the SELECT list. No matching row gives an ok
// answer with no rows; a failure part way drops the rows gathered so far.
StoreAnswer ReadRows(db::Statement& statement, int columns, const db::Database& db) {
  StoreAnswer answer;
  for (;;) {
    db::Statement::Step step = statement.Next();
    if (step == db::Statement::Step::Done) return answer;
    if (step == db::Statement::Step::Failed) return DbFail(db);
    std::string row;
    for (int i = 0; i < columns; ++i) {
      if (i) row += common::kColumnSep;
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
    // The star is tested before the literal comparison. Otherwise a "*" in the value would use it
    // up as a plain character, and "*" would fail to match "*a".
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = v;
    } else if (p < pattern.size() && pattern[p] == value[v]) {
      ++p;
      ++v;
    } else if (star != std::string_view::npos) {
      // Let the last star take one more byte and try again. With "a*bc" and "abbc", the star first
      // takes nothing, "c" fails against the second "b", and the retry from there matches.
      p = star + 1;
      v = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Only stars may be left over, as they match empty text: "ab*" matches "ab", "abc" does not.
  return p == pattern.size();
}

std::string WriteTimeNow() { return wallclock::LocalTime("%Y-%m-%d %H:%M:%S"); }

std::unique_ptr<Store> Store::Open(const std::string& path, std::string* error) {
  // Create opens an existing file as well: the tables below are made only
  // where they are missing.
  // The path comes from the command line, in the disk's encoding; the
  // database layer takes GBK names as the program does.
  std::unique_ptr<db::Database> db = db::Database::Create(fs::FromDiskMarked(path), error);
  if (!db) return nullptr;
  db->SetBusyTimeout(5000);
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
    if (!db->Execute(sql)) {
      if (error) *error = db->Error();
      return nullptr;
    }
  }
  if (!db->AddPredicate("tavrin_match", MatchPattern)) {
    if (error) *error = db->Error();
    return nullptr;
  }
  return std::unique_ptr<Store>(new Store(std::move(db)));
}

Store::~Store() = default;

StoreAnswer Store::Select(std::string_view tableName, const std::vector<std::string>& names,
                          std::string_view columnName, std::string_view value, long long begin,
                          long long limit) {
  ReadColumns read = ResolveRead(tableName, names);
  if (read.refusal) return *read.refusal;
  const char* column = FindColumn(*read.table, columnName);
  if (!column) return NoColumn(columnName);
  // A value without a star is compared with plain equality, so the match function runs only where
  // a wildcard needs it.
  bool pattern = value.find('*') != std::string_view::npos;
  std::string sql = "SELECT " + read.list + " FROM " + read.table->name + " WHERE " +
                    (pattern ? std::string("tavrin_match(?1, ") + column + ")" : std::string(column) + " = ?1") +
                    " ORDER BY rowid LIMIT ?2 OFFSET ?3";
  auto statement = db_->Prepare(sql);
  if (!statement) return DbFail(*db_);
  statement->BindText(1, value);
  // The limit is ?2 and the offset ?3, the reverse of the parameter order: begin 20 and limit 10
  // skip twenty rows and return at most the next ten.
  statement->BindInt(2, limit);
  statement->BindInt(3, begin);
  return ReadRows(*statement, read.count, *db_);
}

StoreAnswer Store::Browse(std::string_view tableName, const std::vector<std::string>& names, long long begin,
                          long long limit) {
  ReadColumns read = ResolveRead(tableName, names);
  if (read.refusal) return *read.refusal;
  auto statement =
      db_->Prepare("SELECT " + read.list + " FROM " + read.table->name + " ORDER BY rowid LIMIT ?1 OFFSET ?2");
  if (!statement) return DbFail(*db_);
  statement->BindInt(1, limit);
  statement->BindInt(2, begin);
  return ReadRows(*statement, read.count, *db_);
}

StoreAnswer Store::Number(std::string_view tableName) {
  const TableDef* table = FindTable(tableName);
  if (!table) return NoTable();
  auto statement = db_->Prepare(std::string("SELECT COUNT(*) FROM ") + table->name);
  if (!statement) return DbFail(*db_);
  // COUNT yields one row with one column even for an empty table, so the answer holds a single
  // number as text.
  return ReadRows(*statement, 1, *db_);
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
    // Comparing addresses is enough, because equal names resolve to the same entry of the table's
    // column list.
    for (const char* u : used)
      if (u == column) return StoreAnswer::Fail("字段重复：" + name);
    used.push_back(column);
    if (!columns.empty()) columns += ", ", marks += ", ";
    columns += column;
    marks += "?";
  }
  if (table->hasWriteTime) columns += ", writetime", marks += ", ?";
  auto statement =
      db_->Prepare(std::string("INSERT INTO ") + table->name + " (" + columns + ") VALUES (" + marks + ")");
  if (!statement) return DbFail(*db_);
  // The marks are numbered from 1 in the order they were written, so binding must follow the order
  // of values, with writetime last.
  int i = 1;
  for (const auto& pair : values) statement->BindText(i++, pair.second);
  if (table->hasWriteTime) statement->BindText(i++, WriteTimeNow());
  if (!statement->Run()) return DbFail(*db_);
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
  // The numbered marks let ?3 stand before ?2 in the text. It exists only for tables with a write
  // time, so it is bound under the same condition.
  std::string sql = std::string("UPDATE ") + table->name + " SET " + target + " = ?1" +
                    (table->hasWriteTime ? ", writetime = ?3" : "") + " WHERE " + column + " = ?2";
  auto statement = db_->Prepare(sql);
  if (!statement) return DbFail(*db_);
  statement->BindText(1, setValue);
  statement->BindText(2, value);
  if (table->hasWriteTime) statement->BindText(3, WriteTimeNow());
  if (!statement->Run()) return DbFail(*db_);
  return {};
}

// Removes every row that equals the value; a "*" is an ordinary character here. Matching no row
// still counts as success.
StoreAnswer Store::Delete(std::string_view tableName, std::string_view columnName, std::string_view value) {
  const TableDef* table = FindTable(tableName);
  if (!table) return NoTable();
  const char* column = FindColumn(*table, columnName);
  if (!column) return NoColumn(columnName);
  auto statement = db_->Prepare(std::string("DELETE FROM ") + table->name + " WHERE " + column + " = ?1");
  if (!statement) return DbFail(*db_);
  statement->BindText(1, value);
  if (!statement->Run()) return DbFail(*db_);
  return {};
}

StoreAnswer Store::PutStamp(std::string_view type, std::string_view stamp) {
  StoreAnswer found = Select("TavrinVers", {"type"}, "type", type, 0, 1);
  if (!found.ok) return found;
  // Select reads a "*" in the type as a wildcard but Update compares exactly, so a row found that
  // way may be of another type. Such a type is inserted instead.
  if (type.find('*') == std::string_view::npos && !found.rows.empty())
    return Update("TavrinVers", "content", stamp, "type", type);
  return Insert("TavrinVers", {{"type", std::string(type)}, {"content", std::string(stamp)}});
}

// Matches the name, a hyphen and exactly four more bytes. For "ab" the prefix is 3 bytes long, so
// "ab-0001" with 7 bytes goes and "ab-c-0001" with 9 stays. The BLOB casts make SQLite count
// bytes, as prefix.size() does, instead of characters.
StoreAnswer Store::RemoveProgramFile(std::string_view name) {
  auto statement = db_->Prepare(
      "DELETE FROM TavrinFile WHERE substr(CAST(fname AS BLOB), 1, ?2) = CAST(?1 AS BLOB) "
      "AND length(CAST(fname AS BLOB)) = ?2 + 4");
  if (!statement) return DbFail(*db_);
  std::string prefix = std::string(name) + "-";
  statement->BindText(1, prefix);
  statement->BindInt(2, static_cast<int64_t>(prefix.size()));
  if (!statement->Run()) return DbFail(*db_);
  return {};
}

}  // namespace standin
