// TavrinTransBooks loaded as a shared library through platform/plugin: the
// answer of an empty record, the list failure answer, and author data merged
// from the records behind the FS.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/plugin/plugin.h"
#include "tests/support/converted_records.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::Readable;

// The answer with the version stamp's time (after its date) taken out.
std::string WithoutTime(std::string answer) {
  const size_t stamp = answer.find("\x1E" "005");
  if (stamp != std::string::npos && answer.size() >= stamp + 4 + 16) answer.erase(stamp + 12, 6);
  return answer;
}

plugin::CallResult Convert(const testing_support::TempAppDir& app, const std::string& record) {
  return plugin::CallPlugin(app.path(), "TavrinTransBooks", app.path() + "◎" + record);
}

TEST(BooksPluginTest, EmptyRecordGivesTheFieldsThatNeedNoInput) {
  testing_support::TempAppDir app;
  for (int attempt = 0; attempt < 2; ++attempt) {  // the date may turn meanwhile
    const std::string today = testing_support::TodayStamp();
    plugin::CallResult r = plugin::CallPlugin(app.path(), "TavrinTransBooks", app.path());
    ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
    if (today != testing_support::TodayStamp()) continue;
    EXPECT_GBK_EQ("$QRN$C=00000nam0 2200000   45  "
                  "\x1E" "005" + today + ".5"
                  "\x1E" "100  @a" + today + "d        km y0jpny50      da"
                  "\x1E" "1010 @ajpn"
                  "\x1E" "105  @a        000yy"
                  "\x1E" "106  @ar"
                  "\x1E" "200"
                  "\x1E" "210"
                  "\x1E" "801 0@aJP@bNII@c" + today + "\x1C",
                  WithoutTime(r.answer));
    return;
  }
}

TEST(BooksPluginTest, UnreadableListAnswersItsNameAndNoRecord) {
  testing_support::TempAppDir app(true);
  std::filesystem::remove(app.File("Config/List(Unit-A).txt"));
  plugin::CallResult r = Convert(app, "_DBNAME_=BOOK\x1E" "ID=BA00000001\x1E" "<SH>\x1E" "SHT=BSH\x1E"
                                      "SHD=日本語\x1E" "SHK=K\x1E" "</SH>\x1E");
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_GBK_EQ("$QRN$W=List(Unit-A).txt\x1B", r.answer);
}

// The author heading carries no type of its own: the author record behind
// the FS decides whether it is a person (701) or a body (711), and brings the
// dates of a person without dates in the heading.
TEST(BooksPluginTest, AuthorRecordsDecideTheNameFields) {
  testing_support::TempAppDir app;
  const std::string book = "_DBNAME_=BOOK\x1E" "ID=BA00000002\x1E"
                           "<AL>\x1E" "AID=DA00000001\x1E" "AHDNG=山田, 太郎\x1E" "AF=著\x1E" "</AL>\x1E"
                           "<AL>\x1E" "AID=DA00000002\x1E" "AHDNG=言語学会\x1E" "AF=編\x1E" "</AL>\x1E";
  struct Case {
    const char* what;
    std::string authors;
    std::string person, body;
  } cases[] = {
      {"person and body",
       "\x1C_DBNAME_=NAME\x1E" "ID=DA00000001\x1E" "TYPE=p\x1E" "DATE=1950-\x1E"
       "\x1C_DBNAME_=NAME\x1E" "ID=DA00000002\x1E" "TYPE=c\x1E" "PLACE=東京\x1E",
       "\x1E" "701 0@a山田太郎,@f1950-@3DA00000001@4著", "\x1E" "71102@a言語学会@3DA00000002@4編"},
      // Without author records a heading counts as a person.
      {"no author records", "", "\x1E" "701 0@a山田太郎@3DA00000001@4著",
       "\x1E" "702 0@a言語学会@3DA00000002@4編"},
  };
  for (const Case& c : cases) {
    plugin::CallResult r = Convert(app, book + c.authors);
    ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
    EXPECT_NE(std::string::npos, r.answer.find(c.person)) << c.what << ": " << Readable(r.answer);
    EXPECT_NE(std::string::npos, r.answer.find(c.body)) << c.what << ": " << Readable(r.answer);
  }
}

}  // namespace
