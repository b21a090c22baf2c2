// TavrinTransBooks loaded as a shared library through platform/plugin: the
// answer of an empty record, the list failure answer, and author data merged
// from the records behind the FS.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// The fields of a converter answer's record (behind the leader), each as tag
// + text.
std::vector<std::string> AnswerFields(const std::string& answer) {
  std::vector<std::string> fields;
  const std::string record = answer.substr(0, answer.find('\x1C'));
  for (size_t at = record.find('\x1E'); at != std::string::npos;) {
    const size_t next = record.find('\x1E', at + 1);
    fields.push_back(record.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  return fields;
}

// A data field that holds nothing but its indicators, or ends in an
// embedded field with nothing behind its tag and indicators.
bool HoldsNoData(const std::string& field) {
  const std::string content = field.size() > 5 ? field.substr(5) : std::string();
  const size_t embedded = content.rfind("@1");
  return content.empty() || (embedded != std::string::npos && content.size() - embedded <= 7);
}

// Unclosed <PTBL> groups are read one way by every builder: the leader's
// series mark looks at the same first group as the series field's loop,
// and a group without data makes no field (nor a link to one).
TEST(BooksPluginTest, UnclosedSeriesGroupsAreReadAlikeAndMakeNoEmptyField) {
  testing_support::TempAppDir app;
  const std::string series = "PTBTR=文春文庫 ; [し-1-67]\x1E";
  struct Case {
    const char* what;
    std::string groups;
    char leaderByte8;   // "0", or a blank when the first group names a series
  } cases[] = {
      {"an unclosed group, then the series", "<PTBL>\x1E" "<PTBL>\x1E" + series, '0'},
      {"an empty closed group, then the series", "<PTBL>\x1E" "</PTBL>\x1E" "<PTBL>\x1E" + series + "</PTBL>\x1E", '0'},
      {"the series, then an unclosed empty group", "<PTBL>\x1E" + series + "<PTBL>\x1E", ' '},
  };
  for (const char* plugin : {"TavrinTransBooks", "TavrinTransSeries"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(plugin) + ": " + c.what);
      const std::string record = std::string("_DBNAME_=BOOK\x1E" "ID=BA00000003\x1E") + c.groups;
      plugin::CallResult r = plugin::CallPlugin(app.path(), plugin, app.path() + "◎" + record);
      ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
      ASSERT_EQ(0u, r.answer.rfind("$QRN$C=", 0)) << Readable(r.answer);
      const std::string answer = r.answer.substr(7);
      EXPECT_EQ(c.leaderByte8, answer[8]) << Readable(answer);
      std::vector<std::string> seriesFields, links;
      for (const std::string& field : AnswerFields(answer)) {
        if (field.rfind("225", 0) == 0) seriesFields.push_back(field);
        if (field.rfind("410", 0) == 0) links.push_back(field);
      }
      for (const std::string& field : seriesFields) EXPECT_FALSE(HoldsNoData(field)) << Readable(field);
      for (const std::string& field : links) EXPECT_FALSE(HoldsNoData(field)) << Readable(field);
      ASSERT_EQ(1u, seriesFields.size()) << Readable(answer);
      EXPECT_EQ(0u, seriesFields[0].rfind("2252 @a文春文庫", 0)) << Readable(seriesFields[0]);
      ASSERT_EQ(1u, links.size()) << Readable(answer);
      EXPECT_EQ(0u, links[0].rfind("410 0@12001 @a文春文庫", 0)) << Readable(links[0]);
    }
  }
}

}  // namespace
