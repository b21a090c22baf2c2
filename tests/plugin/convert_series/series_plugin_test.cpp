// TavrinTransSeries loaded as a shared library through platform/plugin.
#include <gtest/gtest.h>

#include "platform/plugin/plugin.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"
#include "tests/unit/convert_engine/nii_fixture.h"

namespace {

const std::string kLeader = "00000nas0 2200000   45  ";

// The answer without its fields: the mark, the leader, FS and the warnings
// but those of added name fields (the fields and their warnings are tested
// with the field builders).
std::string WithoutFields(const std::string& answer) {
  const size_t head = 7 + kLeader.size();
  const size_t fs = answer.find('\x1C');
  if (answer.size() < head || fs == std::string::npos || fs < head) return answer;
  std::string out = answer.substr(0, head + 0) + '\x1C';
  for (size_t begin = fs + 1; begin < answer.size();) {
    size_t end = answer.find('\x1B', begin);
    end = end == std::string::npos ? answer.size() : end + 1;
    std::string line = answer.substr(begin, end - begin);
    if (line.rfind("●[", 0) != 0) out += line;
    begin = end;
  }
  return out;
}

// The answer without its 005 field, which holds the time of the call.
std::string WithoutStamp(std::string answer) {
  const size_t p = answer.find("\x1E" "005");
  if (p != std::string::npos) answer.erase(p, answer.find('\x1E', p + 1) - p);
  return answer;
}

std::string Convert(const testing_support::TempAppDir& app, const std::string& recordText) {
  plugin::CallResult r =
      plugin::CallPlugin(app.path(), "TavrinTransSeries", app.path() + "◎" + recordText);
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  return r.answer;
}

TEST(SeriesPluginTest, ExportsItsDialogEntry) {
  testing_support::TempAppDir app;
  std::string detail;
  auto lib = plugin::Library::LoadPath(plugin::PluginPath(app.path(), "TavrinTransSeries"), &detail);
  ASSERT_TRUE(lib) << detail;
  EXPECT_TRUE(lib->HasExport("TavrinTransSeriesDialog"));
}

// The serial leader, then the FS; no warnings behind it, whatever the
// shape of the record list.
TEST(SeriesPluginTest, RecordListShapes) {
  testing_support::TempAppDir app;
  const std::string withAuthors = engine_test::LoadNiiFixture("serial_with_two_authors.txt");
  const std::string shortAid = engine_test::LoadNiiFixture("serial_short_aid.txt");
  const std::string cases[] = {
      "_DBNAME_=SERIAL\x1E" "ID=AA1\x1E",  // no FS
      withAuthors,                          // three chunks
      "\x1C" + withAuthors,                 // a leading FS
      shortAid,                             // an AID shorter than 10 bytes
      "",                                   // no record text
  };
  for (const std::string& text : cases) {
    EXPECT_EQ("$QRN$C=" + kLeader + "\x1C", WithoutFields(Convert(app, text)))
        << testing_support::Readable(text);
  }
}

TEST(SeriesPluginTest, ArgumentWithoutRecordPiece) {
  testing_support::TempAppDir app;
  plugin::CallResult r = plugin::CallPlugin(app.path(), "TavrinTransSeries", app.path());
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_EQ("$QRN$C=" + kLeader + "\x1C", WithoutFields(r.answer));
}

// Escapes are replaced in the work record before any builder; a record that
// holds nothing but an escape still converts, and repeated loads give the
// same answer (nothing survives a call).
TEST(SeriesPluginTest, RepeatedCallsAnswerAlike) {
  testing_support::TempAppDir app;
  const std::string text = "_DBNAME_=SERIAL\x1ETRD=Caf◆U00E9;;\x1E";
  const std::string first = Convert(app, text);
  EXPECT_EQ(WithoutStamp(first), WithoutStamp(Convert(app, text)));
  EXPECT_EQ("$QRN$C=" + kLeader + "\x1C", WithoutFields(first));
}

}  // namespace
