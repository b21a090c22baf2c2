// TavrinTransSeries loaded as a shared library through platform/plugin.
#include <gtest/gtest.h>

#include "platform/plugin/plugin.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"
#include "tests/unit/convert_engine/nii_fixture.h"

namespace {

const std::string kLeader = "00000nas0 2200000   45  ";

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
    EXPECT_EQ("$QRN$C=" + kLeader + "\x1C", Convert(app, text))
        << testing_support::Readable(text);
  }
}

TEST(SeriesPluginTest, ArgumentWithoutRecordPiece) {
  testing_support::TempAppDir app;
  plugin::CallResult r = plugin::CallPlugin(app.path(), "TavrinTransSeries", app.path());
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_EQ("$QRN$C=" + kLeader + "\x1C", r.answer);
}

// Escapes are replaced in the work record before any builder; a record that
// holds nothing but an escape still converts, and repeated loads give the
// same answer (nothing survives a call).
TEST(SeriesPluginTest, RepeatedCallsAnswerAlike) {
  testing_support::TempAppDir app;
  const std::string text = "_DBNAME_=SERIAL\x1ETRD=Caf◆U00E9;;\x1E";
  const std::string first = Convert(app, text);
  EXPECT_EQ(first, Convert(app, text));
  EXPECT_EQ("$QRN$C=" + kLeader + "\x1C", first);
}

}  // namespace
