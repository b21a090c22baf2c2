// TavrinTransAuthor loaded as a shared library through platform/plugin.
#include <gtest/gtest.h>


#include "platform/plugin/plugin.h"
#include "tests/support/converted_records.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

std::string Convert(const testing_support::TempAppDir& app, const std::string& recordText) {
  plugin::CallResult r =
      plugin::CallPlugin(app.path(), "TavrinTransAuthor", app.path() + "◎" + recordText);
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  return r.answer;
}

TEST(AuthorityPluginTest, ExportsItsDialogEntry) {
  testing_support::TempAppDir app;
  std::string detail;
  auto lib = plugin::Library::LoadPath(plugin::PluginPath(app.path(), "TavrinTransAuthor"), &detail);
  ASSERT_TRUE(lib) << detail;
  EXPECT_TRUE(lib->HasExport("TavrinTransAuthorDialog"));
}

// The whole argument behind the folder is the one record: an FS in it does
// not cut off "linked records" (it is a blank, and the warnings say so), and
// the answer always carries the record.
TEST(AuthorityPluginTest, AnswerCarriesRecordAndWarnings) {
  testing_support::TempAppDir app;
  const std::string record = "_DBNAME_=NAME\x1E" "ID=DA00000001\x1E" "TYPE=c\x1E"
                             "<HDNG>\x1E" "HDNGD=協会\x1E" "</HDNG>\x1E"
                             "\x1C\x1E" "PLACE=東京\x1E";
  std::string today;
  std::string answer;
  // The date may turn between reading it and converting; read it around.
  for (int attempt = 0; attempt < 2; ++attempt) {
    today = testing_support::TodayStamp();
    answer = Convert(app, record);
    if (today == testing_support::TodayStamp()) break;
  }
  const std::string expected = "$QRN$C=00000nx  b22000005  45  "
                               "\x1E" "035  @a(NII)DA00000001"
                               "\x1E" "100  @a" + today + "cmul|50      ||0"
                               "\x1E" "106  @a1"
                               "\x1E" "150  @au"
                               "\x1E" "21002@7da0yda0y@a協会"
                               "\x1E" "801 0@aCN@bVEK@c" + today +
                               "\x1E" "830  @aPLACE：東京. "
                               "\x1C" "NII数据中的控制字符已改为空格\x1B";
  EXPECT_GBK_EQ(expected, answer);
}

// The "_END_" warning has no ESC behind it: the main program reads only the
// record of an authority answer.
TEST(AuthorityPluginTest, EndMarkerWarningHasNoEsc) {
  testing_support::TempAppDir app;
  for (const std::string& text : {std::string(), std::string("_DBNAME_=NAME\x1E" "TYPE=p\x1E")}) {
    const std::string answer = Convert(app, text);
    ASSERT_EQ(0u, answer.rfind("$QRN$C=00000nx  a22000005  45  ", 0))
        << testing_support::Readable(answer);
    const std::string warnings = answer.substr(answer.find('\x1C') + 1);
    EXPECT_GBK_EQ("记录中发现_END_", warnings);
  }
}

TEST(AuthorityPluginTest, ArgumentWithoutRecordPiece) {
  testing_support::TempAppDir app;
  plugin::CallResult r = plugin::CallPlugin(app.path(), "TavrinTransAuthor", app.path());
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_NE(std::string::npos, r.answer.find("035  @a(NII)_END_"))
      << testing_support::Readable(r.answer);
}

}  // namespace
