// Appending records to an exchange file: CR LF after each, a failed open told
// from a failed write, relative paths from the application folder.
#include <gtest/gtest.h>

#include "catalog/exchange_file.h"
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
