// Appending records to an exchange file: CR LF after each, a failed open told
// from a failed write, relative paths from the application folder.
#include <gtest/gtest.h>

#include "catalog/exchange_file.h"
#include "catalog/iso2709.h"
#include "catalog/save_path.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using catalog::AppendToExchangeFile;
using catalog::ExchangeAppend;

TEST(ExchangeFileTest, EachRecordIsFollowedByCrLf) {
  testing_support::TempAppDir app;
  const std::string path = app.File("Storage/book.iso");
  EXPECT_EQ(ExchangeAppend::Saved, AppendToExchangeFile(path, "REC1\x1D"));
  EXPECT_EQ(ExchangeAppend::Saved, AppendToExchangeFile(path, "REC2\x1D"));
  EXPECT_EQ("REC1\x1D\r\nREC2\x1D\r\n", app.Read("Storage/book.iso"));
}

// A whole exchange record of about size bytes, named by its field 001.
std::string WholeRecord(const std::string& name, size_t size) {
  catalog::Record record;
  record.label = "00000nam0 2200000   45  ";
  record.fields.push_back(catalog::Field::FromTaggedText("001" + name));
  record.fields.push_back(catalog::Field::FromTaggedText("330  @a" + std::string(size - 60, 'x')));
  catalog::IsoBuild iso = catalog::BuildIsoRecord(record);
  EXPECT_TRUE(iso.ok());
  return iso.record;
}

TEST(ExchangeFileTest, ASaveCutOffBeforeIsMendedBeforeTheNextRecord) {
  const std::string first = WholeRecord("R-1", 2000), cut = WholeRecord("R-2", 3293), next = WholeRecord("R-3", 800);
  struct Case {
    const char* what;
    std::string before;   // the file as a killed save left it
    std::string after;    // the file after one more save
  };
  const Case cases[] = {
      {"a record cut to 1,500 bytes", first + "\r\n" + cut.substr(0, 1500), first + "\r\n" + next + "\r\n"},
      {"a record cut inside its length", first + "\r\n" + cut.substr(0, 3), first + "\r\n" + next + "\r\n"},
      {"the only record, cut", cut.substr(0, 1500), next + "\r\n"},
      {"cut inside the CR LF", first + "\r\n" + cut + "\r", first + "\r\n" + cut + "\r\n" + next + "\r\n"},
      {"cut before the CR LF", first + "\r\n" + cut, first + "\r\n" + cut + "\r\n" + next + "\r\n"},
      {"whole records", first + "\r\n", first + "\r\n" + next + "\r\n"},
      {"a record ended by LF alone", first + "\n", first + "\n" + next + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempAppDir app;
    app.Write("Storage/book.iso", c.before);
    EXPECT_EQ(ExchangeAppend::Saved, AppendToExchangeFile(app.File("Storage/book.iso"), next));
    EXPECT_EQ(c.after, app.Read("Storage/book.iso"));
  }
}

TEST(ExchangeFileTest, AnEndThatIsNoCutOffRecordIsNeverCut) {
  const std::string first = WholeRecord("R-1", 2000), next = WholeRecord("R-2", 800);
  const std::string cases[] = {
      "notes of the cataloguer\r\n",               // no record at all
      first + "\r\n" + "notes\r\n",                 // something else behind a record
      first + "\r\n" + first.substr(0, first.size() - 1) + "xx",   // no GS, longer than it says
      first + "\r\n" + std::string(200 * 1024, '1'), // more than any record behind the last one
  };
  for (const std::string& before : cases) {
    testing_support::TempAppDir app;
    app.Write("Storage/book.iso", before);
    EXPECT_EQ(ExchangeAppend::WriteFailed, AppendToExchangeFile(app.File("Storage/book.iso"), next));
    EXPECT_EQ(before, app.Read("Storage/book.iso"));
  }
}

TEST(ExchangeFileTest, PlacesThatCannotBeOpened) {
  testing_support::TempAppDir app;
  const std::string cases[] = {
      "",                                  // no file named
      app.path(),                          // a folder
      app.File("no-such-folder/book.iso"), // folders are not made
  };
  for (const std::string& path : cases) EXPECT_EQ(ExchangeAppend::OpenFailed, AppendToExchangeFile(path, "R")) << path;
}

TEST(ExchangeFileTest, AWriteThatFailsIsToldApart) {
  // The device that is always full opens but takes no byte.
  EXPECT_EQ(ExchangeAppend::WriteFailed, AppendToExchangeFile("/dev/full", "R\x1D"));
}

TEST(ExchangeFileTest, FailureMessagesNameTheFileAndTellWhatHappened) {
  EXPECT_GBK_EQ("文件 [D:\\book.iso] 没打开，继续执行时，系统可能会出错。！",
                catalog::ExchangeFailureMessage(ExchangeAppend::OpenFailed, "D:\\book.iso"));
  EXPECT_GBK_EQ("文件 [book.iso] 写入失败，记录没有保存！",
                catalog::ExchangeFailureMessage(ExchangeAppend::WriteFailed, "book.iso"));
  EXPECT_EQ("", catalog::ExchangeFailureMessage(ExchangeAppend::Saved, "book.iso"));
}

TEST(ExchangeFileTest, RelativeSettingsCountFromTheApplicationFolder) {
  EXPECT_EQ("/app/Storage/book.iso", catalog::SavePath("/app", "Storage\\book.iso"));
  EXPECT_EQ("/app/book.iso", catalog::SavePath("/app/", "book.iso"));
  EXPECT_EQ("/data/book.iso", catalog::SavePath("/app", "/data/book.iso"));
  EXPECT_EQ("/app/", catalog::SavePath("/app", ""));
}

}  // namespace
