// Saving into the temporary database made from the delivered schema: numbers
// taken in the saving transaction, the values by position, and the engine's
// message for every way the file can be wrong.
#include <gtest/gtest.h>

#include "catalog/temporary_db.h"
#include "platform/db/db.h"
#include "platform/fs/fs.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using catalog::AppendAuthRecordToDb;
using catalog::AppendBibRecordToDb;
using catalog::DbSave;

// Each test gets a new fixture, and with it a new folder and an empty database. The helpers open
// connections of their own, so they see only what has been committed.
class TemporaryDbTest : public ::testing::Test {
 protected:
  TemporaryDbTest() : app_(true), path_(app_.File("terlabm.mdb")) {}

  // Every row of a table, each column as text, in recordid order.
  std::vector<std::vector<std::string>> Rows(const std::string& table) {
    std::string error;
    auto database = db::Database::Open(path_, &error);
    EXPECT_TRUE(database) << error;
    std::vector<std::vector<std::string>> rows;
    // ASSERT needs a function returning void, so a failed open is reported by EXPECT and ends here
    // with no rows.
    if (!database) return rows;
    auto select = database->Prepare("SELECT * FROM " + table + " ORDER BY recordid");
    EXPECT_TRUE(select) << database->Error();
    while (select && select->Next() == db::Statement::Step::Row) {
      std::vector<std::string> row;
      // NULL is written as "<null>" to keep it apart from an empty text. The authority table has
      // one column more than Table_MARC, hence 15.
      for (int c = 0; c < (table == "Table_MARC" ? 14 : 15); ++c) row.push_back(select->IsNull(c) ? "<null>" : select->Text(c));
      rows.push_back(row);
    }
    return rows;
  }

  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void Sql(const std::string& sql) {
    std::string error;
    auto database = db::Database::Open(path_, &error);
    ASSERT_TRUE(database) << error;
    ASSERT_TRUE(database->Execute(sql)) << database->Error();
  }

  // The order of these two matters: members are initialised as declared, and path_ is built from
  // app_.
  testing_support::TempAppDir app_;
  std::string path_;
};

TEST_F(TemporaryDbTest, TheDeliveredDatabaseTakesNumberedRowsByPosition) {
  // The literal is broken before "a" because that letter is a hex digit and would be drawn into
  // the \x1F escape.
  const std::string record = std::string("00084nam0 2200049   45  001001100000\x1E" "\xB0\xA1\x1F" "a\x1E\x1D");
  DbSave first = AppendBibRecordToDb(path_, record, "20240131");
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(1, first.number);
  DbSave second = AppendBibRecordToDb(path_, "R2", "20240201");
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(2, second.number);
  // Between the two rows only the record text, the seventh value and the date differ. The seventh
  // is the number the save returned.
  EXPECT_EQ((std::vector<std::vector<std::string>>{
                {"1", record, "0", "", "", "0", "1", "", "cnmarc", "default", "", "", "20240131", "43654"},
                {"1", "R2", "0", "", "", "0", "2", "", "cnmarc", "default", "", "", "20240201", "43654"}}),
            Rows("Table_MARC"));

  DbSave authority = AppendAuthRecordToDb(path_, "A1", "20240131");
  ASSERT_TRUE(authority.ok) << authority.error;
  EXPECT_EQ(1, authority.number);   // each table numbers its own rows
  auto rows = Rows("Table_GFMARC");
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ((std::vector<std::string>{"1", "A1", "0", "", "", "0", "1", "", "gfcnmarc", "default", "", "", "20240131",
                                      "43654", "宋体"}),
            rows[0]);
}

// With 7 and 3 in the table the next number is 8. Counting the rows would give 3, and going on
// from the row inserted last would give 4.
TEST_F(TemporaryDbTest, TheNumberFollowsTheLargestNotTheCount) {
  Sql("INSERT INTO Table_MARC (recordid) VALUES (7); INSERT INTO Table_MARC (recordid) VALUES (3)");
  DbSave saved = AppendBibRecordToDb(path_, "R", "20240131");
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(8, saved.number);
}

TEST_F(TemporaryDbTest, EveryWrongDatabaseEndsInTheEnginesMessage) {
  struct Case {
    const char* name;
    std::string content;   // the file's bytes, or SQL run on a fresh database
    bool sql;
    const char* message;   // a part of the engine's message
  };
  // The Access header begins with a zero byte, so its length is passed along; without it the
  // string would end up empty. The SQL cases fail one step later each: no table to read, no column
  // to take the largest number from, and at last an insert by position that does not fit the
  // table.
  const Case cases[] = {
      {"a text file", "SaveDBSsm\tD:\\terlabm.mdb\r\n", false, "not a database"},
      {"an Access file", std::string("\x00\x01\x00\x00Standard Jet DB\x00", 19) + std::string(2048, '\x7F'), false,
       "not a database"},
      {"no table", "CREATE TABLE Other (x)", true, "no such table: Table_MARC"},
      {"no recordid", "CREATE TABLE Table_MARC (a, b, c)", true, "no such column: recordid"},
      {"too few columns", "CREATE TABLE Table_MARC (recordid INTEGER, b)", true, "2 columns but 14 values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file for each case, so that none finds what another left behind.
    const std::string path = app_.File(std::string("case-") + c.name + ".mdb");
    if (c.sql) {
      std::string error;
      auto database = db::Database::Create(path, &error);
      ASSERT_TRUE(database) << error;
      ASSERT_TRUE(database->Execute(c.content)) << database->Error();
    } else {
      ASSERT_TRUE(fs::WriteFile(path, c.content));
    }
    const std::string before = fs::ReadFile(path).value_or("");
    DbSave saved = AppendBibRecordToDb(path, "R", "20240131");
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(std::string::npos, saved.error.find(c.message)) << saved.error;
    EXPECT_GBK_EQ("保存临时库 - " + saved.error, catalog::DbFailureMessage(saved));
    // A file that is no database must come through the failed save byte for byte.
    if (!c.sql) {
      EXPECT_EQ(before, fs::ReadFile(path).value_or("<gone>"));
    }
  }
}

// An open that created the file would leave an empty database behind and fail later with a missing
// table, so both the message and the absence of the file are checked.
TEST_F(TemporaryDbTest, AMissingFileIsNeverMade) {
  const std::string path = app_.File("Storage/none.mdb");
  DbSave saved = AppendBibRecordToDb(path, "R", "20240131");
  EXPECT_FALSE(saved.ok);
  EXPECT_NE(std::string::npos, saved.error.find("unable to open")) << saved.error;
  EXPECT_FALSE(fs::Exists(path));
}

TEST_F(TemporaryDbTest, AFolderIsNoDatabase) {
  DbSave saved = AppendBibRecordToDb(app_.File("Storage"), "R", "20240131");
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(saved.error.empty());
}

TEST_F(TemporaryDbTest, ALockHeldPastTheTimeOutFailsAndLeavesNothing) {
  std::string error;
  auto other = db::Database::Open(path_, &error);
  ASSERT_TRUE(other) << error;
  {
    // No statement runs inside this transaction, so it is the beginning alone that locks out the
    // other save.
    db::Transaction holding(*other);   // another workstation in the middle of its save
    ASSERT_TRUE(holding.Began()) << other->Error();
    // The last argument limits the wait for the lock; a small value keeps the test quick.
    DbSave saved = AppendBibRecordToDb(path_, "R", "20240131", 50);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(std::string::npos, saved.error.find("locked")) << saved.error;
  }
  // The block's end has given up the lock, so the table can be read and saved into again. The
  // failed save used up no number: the next one gets 1.
  EXPECT_TRUE(Rows("Table_MARC").empty());
  DbSave after = AppendBibRecordToDb(path_, "R", "20240131");
  EXPECT_TRUE(after.ok) << after.error;
  EXPECT_EQ(1, after.number);
}

// Leaving the scope without Commit undoes the insert. The second block can therefore use recordid
// 5 again, and after Commit the row is visible to the separate connection in Rows.
TEST_F(TemporaryDbTest, ATransactionNotCommittedIsRolledBack) {
  std::string error;
  auto database = db::Database::Open(path_, &error);
  ASSERT_TRUE(database) << error;
  {
    db::Transaction t(*database);
    ASSERT_TRUE(t.Began());
    ASSERT_TRUE(database->Execute("INSERT INTO Table_MARC (recordid) VALUES (5)"));
  }
  EXPECT_TRUE(Rows("Table_MARC").empty());
  {
    db::Transaction t(*database);
    ASSERT_TRUE(database->Execute("INSERT INTO Table_MARC (recordid) VALUES (5)"));
    EXPECT_TRUE(t.Commit());
  }
  EXPECT_EQ(1u, Rows("Table_MARC").size());
}

TEST_F(TemporaryDbTest, BoundValuesAreDataNotSql) {
  std::string error;
  auto database = db::Database::Open(path_, &error);
  ASSERT_TRUE(database) << error;
  auto insert = database->Prepare("INSERT INTO Table_MARC (marc_record, recordid) VALUES (?, ?)");
  ASSERT_TRUE(insert);
  const std::string hostile = "x'); DROP TABLE Table_MARC; --";
  // Parameters count from 1 in the order of the question marks, so 1 is the record text and 2 the
  // number; the columns read in Rows count from 0.
  ASSERT_TRUE(insert->BindText(1, hostile));
  ASSERT_TRUE(insert->BindInt(2, 1));
  ASSERT_TRUE(insert->Run()) << database->Error();
  // A statement that has run must be reset before it takes new values.
  insert->Reset();
  // A default string_view has a null data pointer, which could easily be bound as NULL. Rows would
  // then show "<null>" and the last check would fail.
  ASSERT_TRUE(insert->BindText(1, std::string_view()));   // the empty text, not NULL
  ASSERT_TRUE(insert->BindInt(2, 2));
  ASSERT_TRUE(insert->Run()) << database->Error();
  auto rows = Rows("Table_MARC");
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(hostile, rows[0][1]);
  EXPECT_EQ("", rows[1][1]);
}

}  // namespace
