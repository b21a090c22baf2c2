// Saves made by other processes: two workstations saving at once (two
// processes of 100 saves each into one database get the numbers 1 to 200
// once each, and into one exchange file leave 200 whole records), and an
// append cut short by the file-size limit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "platform/db/db.h"
#include "platform/fs/fs.h"
#include "standins/common/server_process.h"
#include "tests/support/temp_app_dir.h"

namespace {

constexpr int kSaves = 100;

const std::string kWorker = std::string(TAVRIN_BINARY_DIR) + "/tests/unit/catalog/catalog_save_worker";

// Runs both workers at the same time; their exit statuses.
std::pair<int, int> RunTwoWorkers(const std::string& mode, const std::string& path) {
  const std::string& worker = kWorker;
  int a = -1, b = -1;
  std::thread first([&] { a = standin::RunProgram(worker, {mode, path, std::to_string(kSaves), "A"}); });
  std::thread second([&] { b = standin::RunProgram(worker, {mode, path, std::to_string(kSaves), "B"}); });
  first.join();
  second.join();
  return {a, b};
}

// The name in field 001 of an exchange record ("A-7").
std::string ControlNumber(const std::string& record) {
  const size_t base = std::stoul(record.substr(12, 5));
  const size_t length = std::stoul(record.substr(27, 4));
  return record.substr(base, length - 1);
}

TEST(ConcurrentSavesTest, TwoProcessesIntoOneDatabase) {
  testing_support::TempAppDir app(true);
  const std::string path = app.File("terlabm.mdb");
  EXPECT_EQ(std::make_pair(0, 0), RunTwoWorkers("db", path));

  std::string error;
  auto database = db::Database::Open(path, &error);
  ASSERT_TRUE(database) << error;
  auto select = database->Prepare("SELECT recordid, marc_record FROM Table_MARC ORDER BY rowid");
  ASSERT_TRUE(select) << database->Error();
  std::set<int64_t> numbers;
  std::map<char, int> lastOf;   // each worker's records come in its own order
  int rows = 0;
  while (select->Next() == db::Statement::Step::Row) {
    ++rows;
    numbers.insert(select->Int(0));
    const std::string name = ControlNumber(select->Text(1));
    const int n = std::stoi(name.substr(2));
    EXPECT_EQ(lastOf[name[0]] + 1, n) << name;
    lastOf[name[0]] = n;
  }
  EXPECT_EQ(2 * kSaves, rows);
  ASSERT_EQ(static_cast<size_t>(2 * kSaves), numbers.size());
  EXPECT_EQ(1, *numbers.begin());
  EXPECT_EQ(2 * kSaves, *numbers.rbegin());
}

TEST(ConcurrentSavesTest, TwoProcessesIntoOneExchangeFile) {
  testing_support::TempAppDir app;
  const std::string path = app.File("Storage/book.iso");
  EXPECT_EQ(std::make_pair(0, 0), RunTwoWorkers("iso", path));

  const std::string file = fs::ReadFile(path).value_or("");
  std::map<char, int> lastOf;
  int records = 0;
  for (size_t at = 0; at < file.size();) {
    ASSERT_LE(at + 5, file.size());
    const size_t length = std::stoul(file.substr(at, 5));
    ASSERT_LE(at + length + 2, file.size()) << "record " << records << " cut short";
    const std::string record = file.substr(at, length);
    ASSERT_EQ('\x1D', record.back()) << "record " << records;
    ASSERT_EQ("\r\n", file.substr(at + length, 2)) << "record " << records;
    const std::string name = ControlNumber(record);
    const int n = std::stoi(name.substr(2));
    EXPECT_EQ(lastOf[name[0]] + 1, n) << name;
    lastOf[name[0]] = n;
    ++records;
    at += length + 2;
  }
  EXPECT_EQ(2 * kSaves, records);
  EXPECT_EQ(kSaves, lastOf['A']);
  EXPECT_EQ(kSaves, lastOf['B']);
}

TEST(ExchangeFileLimitTest, AShortWriteLeavesTheFileAsItWas) {
  testing_support::TempAppDir app;
  const std::string path = app.File("Storage/book.iso");
  const std::string before = "EARLIER RECORD\x1D\r\n";
  ASSERT_TRUE(fs::WriteFile(path, before));
  // The worker's record is over 3000 bytes: the write stops at the limit, half done.
  const std::string limit = "--fsize=" + std::to_string(before.size() + 1000);
  EXPECT_EQ(3, standin::RunProgram("/usr/bin/prlimit", {limit, kWorker, "iso", path, "1", "A"}));
  EXPECT_EQ(before, fs::ReadFile(path).value_or("<gone>"));
}

}  // namespace
