// The stand-in project server's tables in one SQLite file.
//
// Tables and columns are fixed here; a request names them only by text that
// must equal one of these names, and the SQL is formed from the names below,
// never from request text. Every value is bound as data.
//
// TavrinUser(username, content, writetime)   TavrinVers(type, content)
// TavrinFile(fname, content)                 TavrinLogin(vekid, clienttime)
// TavrinWarn(vekid, content)                 TavrinNews(id, vekid, vekids, content, writetime)
// TavrinNiiID(vekid, content)                TavrinSystem(vekid, content)
//
// `id` is numbered by the store, `writetime` ("YYYY-MM-DD HH:MM:SS", local
// time) is set on every insert and update; neither can be written by a
// request. Rows come back in the order they were added.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/db.h"

namespace standin {

struct StoreAnswer {
  bool ok = true;
  std::vector<std::string> rows;   // columns joined by "〓"
  std::string error;               // GBK text when !ok
  static StoreAnswer Fail(std::string text) {
    StoreAnswer a;
    a.ok = false;
    a.error = std::move(text);
    return a;
  }
};

class Store {
 public:
  static std::unique_ptr<Store> Open(const std::string& path, std::string* error = nullptr);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Rows whose column equals value, a "*" in value standing for any text;
  // empty column names are left out of the row. limit < 0: no limit.
  StoreAnswer Select(std::string_view table, const std::vector<std::string>& columns,
                     std::string_view column, std::string_view value, long long begin, long long limit);
  StoreAnswer Browse(std::string_view table, const std::vector<std::string>& columns, long long begin,
                     long long limit);
  StoreAnswer Number(std::string_view table);
  StoreAnswer Insert(std::string_view table, const std::vector<std::pair<std::string, std::string>>& values);
  // Every row whose column equals value exactly.
  StoreAnswer Update(std::string_view table, std::string_view setColumn, std::string_view setValue,
                     std::string_view column, std::string_view value);
  StoreAnswer Delete(std::string_view table, std::string_view column, std::string_view value);

  // For the seed command: sets the row of TavrinVers of this type, adding it
  // when missing.
  StoreAnswer PutStamp(std::string_view type, std::string_view stamp);
  // Removes every TavrinFile row of the file (head and pieces).
  StoreAnswer RemoveProgramFile(std::string_view name);

 private:
  explicit Store(std::unique_ptr<db::Database> db) : db_(std::move(db)) {}
  std::unique_ptr<db::Database> db_;
};

// "*" matches any run of bytes; everything else matches itself.
bool MatchPattern(std::string_view pattern, std::string_view value);

// The current local time as "YYYY-MM-DD HH:MM:SS".
std::string WriteTimeNow();

}  // namespace standin
