/*
 * Pins down the text form of the settings file and the rules for reading it back. BuildSystemFile
 * lays SettingsValues out as one line for each known key, and BuildSettingsContent joins the same
 * pairs into a single text without line ends. Reading gives three views of a file: the values by
 * key, the raw lines, and contentRead, which can be compared with the settings content to see
 * whether the file was changed. Location rewrites work on the raw lines, so lines with unknown
 * keys survive them.
 */
#include "common/settings/system_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/settings/settings_keys.h"
#include "common/settings/value_codecs.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace settings {
namespace {

using testing_support::TempAppDir;

// A value for every key in its own form, each one different.
SettingsValues EveryKey() {
  SettingsValues v;
  int n = 0;
  for (const KeyInfo& info : AllKeys()) {
    ++n;
    switch (info.form) {
      // The counter starts at 1, so the first key gets 7 - 20 = -13 and the second 14 - 20 = -6
      // when they are numbers; a later test looks for these two.
      case ValueForm::Number: v.SetNumber(info.key, n * 7 - 20); break;
      case ValueForm::Switch: v.SetSwitch(info.key, n % 2 == 0); break;
      case ValueForm::List: v.SetList(info.key, {"总馆", "分馆" + std::to_string(n), "书库"}); break;
      case ValueForm::CodedItem:
        v.SetCodedItem(info.key, "题名" + std::string(27, ' ') + "_TITLEKEY=" + std::to_string(n));
        break;
      // The value holds a TAB, "=", "#" and "/", characters that have a role elsewhere in the
      // format, and must still come back unchanged.
      case ValueForm::Text: v.Set(info.key, "D:\\目录 " + std::to_string(n) + "=x\t#/y"); break;
      case ValueForm::Protected: v.Set(info.key, "S1" + std::string(80, 'a')); break;
    }
  }
  return v;
}

TEST(SettingsKeys, FortyFourNineCharacterKeysInWritingOrder) {
  ASSERT_EQ(44u, AllKeys().size());
  EXPECT_EQ("ScreenSiz", AllKeys().front().key);
  EXPECT_EQ("NiiCNDSub", AllKeys().back().key);
  EXPECT_EQ("ProxPassw", AllKeys()[22].key);
  EXPECT_EQ(ValueForm::Protected, AllKeys()[22].form);
  for (const KeyInfo& info : AllKeys()) {
    // The reader cuts the key off by position, so a key of any other length could not be found
    // again.
    EXPECT_EQ(9u, info.key.size()) << info.key;
    EXPECT_EQ(info.key, FindKey(info.key)->key);
  }
  EXPECT_FALSE(FindKey("screensiz"));   // case counts
  EXPECT_FALSE(FindKey("ScreenSi"));
}

TEST(SettingsFile, WrittenFileReadsBackEqualForEveryKey) {
  TempAppDir app;
  SettingsValues written = EveryKey();
  ASSERT_TRUE(WriteSystemSettings(app.path(), written));
  auto read = ReadSystemSettings(app.path());
  ASSERT_TRUE(read);
  for (const KeyInfo& info : AllKeys()) {
    EXPECT_TRUE(read->values.Has(info.key)) << info.key;
    EXPECT_GBK_EQ(written.Get(info.key), read->values.Get(info.key));
  }
  EXPECT_EQ(written, read->values);
  // Keys with empty values have lines too, so the count is that of the key table.
  EXPECT_EQ(44u, read->lines.size());
}

TEST(SettingsFile, LineFormIsKeyTabValueCrLfInTableOrder) {
  SettingsValues v;
  v.SetNumber(key::ScreenSiz, 2);
  v.SetSwitch(key::ProxUseIS, true);
  // In the file the run of blanks between name and code is written as a single "#".
  v.SetCodedItem(key::InitDatab, "BOOK" + std::string(25, ' ') + "_BOOK_BOOK");
  std::string text = *BuildSystemFile(v);
  // Keys that were not set still get their line, with nothing after the TAB.
  EXPECT_EQ(0u, text.find("ScreenSiz\t2\r\nEditKeyNo\t\r\nLimiGetNo\t\r\n"));
  EXPECT_NE(std::string::npos, text.find("\r\nInitDatab\tBOOK#_BOOK_BOOK\r\n"));
  EXPECT_NE(std::string::npos, text.find("\r\nProxUseIS\tTRUE\r\n"));
  // Nine characters of key, a TAB and CR LF make the twelve.
  EXPECT_EQ("NiiCNDSub\t\r\n", text.substr(text.size() - 12));
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(44u, lines);
}

TEST(SettingsFile, UnchangedFileGivesContentReadEqualToSettingsContent) {
  TempAppDir app;
  SettingsValues v = EveryKey();
  ASSERT_TRUE(WriteSystemSettings(app.path(), v));
  auto read = ReadSystemSettings(app.path());
  ASSERT_TRUE(read);
  std::string content = *BuildSettingsContent(v);
  EXPECT_GBK_EQ(content, read->contentRead);
  // The literal is split after \x1E because the E of EditKeyNo is a hex digit and would be read
  // into the escape.
  EXPECT_EQ(0u, content.find("ScreenSiz\t-13\x1E" "EditKeyNo\t-6\x1E"));
  EXPECT_EQ(std::string::npos, content.find('\n'));
}

TEST(SettingsFile, ContentReadDiffersForBlankLinesUnknownKeysAndOtherOrder) {
  SettingsValues v = EveryKey();
  std::string text = *BuildSystemFile(v);
  std::string content = *BuildSettingsContent(v);
  std::string firstLine = text.substr(0, text.find("\r\n") + 2);
  std::string rest = text.substr(firstLine.size());
  // All five files give the same values, so comparing values would not notice the changes.
  // contentRead does notice them, except for empty lines and missing CRs, which leave no trace in
  // it.
  struct Case {
    const char* what;
    std::string file;
    bool sameContent;
  } cases[] = {
      {"empty line", firstLine + "\r\n" + rest, true},   // skipped by every reader
      {"line of blanks", firstLine + "   \r\n" + rest, false},
      {"unknown key", firstLine + "Unknown99\tx\r\n" + rest, false},
      {"other order", rest + firstLine, false},
      {"LF line ends", [&] {
         // Builds the same file without its CRs.
         std::string lf;
         for (char c : text) if (c != '\r') lf += c;
         return lf;
       }(), true},
  };
  for (const Case& c : cases) {
    SettingsFile read = ParseSystemSettings(c.file);
    EXPECT_EQ(v, read.values) << c.what;
    EXPECT_EQ(c.sameContent, content == read.contentRead) << c.what;
  }
}

TEST(SettingsFile, ReaderTakesKeyAndValueByPosition) {
  // The key is the first nine characters and the value starts at the eleventh, so "ScreenSizX7"
  // sets ScreenSiz to 7. A line too short for a key, or with an unknown one, sets no value but
  // stays among the raw lines.
  SettingsFile f = ParseSystemSettings(
      "ScreenSiz\t2\n"          // LF alone is a line end too
      "ScreenSizX7\r\n"         // character 9 is not checked
      "LocaTotal\t\r\n"
      "LocaSelec\r\n"           // no TAB, no value
      "Short\r\n"
      "screensiz\t3\r\n"        // case counts
      "SaveDBSsm\t  D:\\a b  \r\n"
      "HoldInitS\tlast");       // last line without a line end
  EXPECT_EQ("7", f.values.Get(key::ScreenSiz));   // the last line of a key wins
  EXPECT_EQ(7, f.values.Number(key::ScreenSiz));
  EXPECT_TRUE(f.values.Has(key::LocaTotal));
  EXPECT_TRUE(f.values.List(key::LocaTotal).empty());
  // A key without a TAB counts as present with an empty value, which Has tells apart from a key
  // that has no line.
  EXPECT_TRUE(f.values.Has(key::LocaSelec));
  EXPECT_EQ("", f.values.Get(key::LocaSelec));
  EXPECT_EQ("  D:\\a b  ", f.values.Get(key::SaveDBSsm));   // no trimming
  EXPECT_EQ("last", f.values.Get(key::HoldInitS));
  // Repeated, short and unknown lines are all counted.
  EXPECT_EQ(8u, f.lines.size());
  EXPECT_EQ("Short", f.lines[4]);
  EXPECT_FALSE(f.values.Has(key::EditKeyNo));
  // An absent key reads as 0 or false, so callers who need to know the difference must ask Has.
  EXPECT_EQ(0, f.values.Number(key::EditKeyNo));
  EXPECT_FALSE(f.values.Switch(key::ProxUseIS));
}

TEST(SettingsFile, ScreenSizeValuesReadAsAtoi) {
  EXPECT_EQ(2, ParseSystemSettings("ScreenSiz\t2\r\n").values.Number(key::ScreenSiz));
  // Text that is no number gives 0, the same as a stored 0.
  EXPECT_EQ(0, ParseSystemSettings("ScreenSiz\tx\r\n").values.Number(key::ScreenSiz));
  EXPECT_EQ(-1, ParseSystemSettings("ScreenSiz\t-1\r\n").values.Number(key::ScreenSiz));
}

TEST(SettingsFile, ValueThatWouldBreakItsLineIsRefusedAndFileKept) {
  TempAppDir app;
  SettingsValues good = EveryKey();
  ASSERT_TRUE(WriteSystemSettings(app.path(), good));
  std::string before = app.Read("Control/System.txt");
  // CR and LF would end the line early: the second value would put a LimiGetNo line of its own
  // into the file. \x1E separates the entries of the settings content, and the file builder
  // refuses it too, so both forms accept the same values.
  for (const char* bad : {"a\rb", "a\nLimiGetNo\t999", "a\x1E" "b"}) {
    SettingsValues v = good;
    v.Set(key::HoldInitS, bad);
    EXPECT_FALSE(BuildSystemFile(v));
    EXPECT_FALSE(BuildSettingsContent(v));
    EXPECT_FALSE(WriteSystemSettings(app.path(), v));
    // The refusal comes before anything is written, so the earlier file stays byte for byte.
    EXPECT_EQ(before, app.Read("Control/System.txt"));
  }
}

TEST(SettingsFile, WriteReplacesByRenameLeavingNoTemporaryFile) {
  TempAppDir app;
  app.Write("Control/System.txt", "OBSOLETE-LINE\r\n");
  ASSERT_TRUE(WriteSystemSettings(app.path(), EveryKey()));
  int files = 0;
  // Counting every name that starts with "System.txt" would also catch a leftover with a suffix.
  for (const auto& e : std::filesystem::directory_iterator(app.File("Control")))
    files += e.path().filename().string().rfind("System.txt", 0) == 0;
  EXPECT_EQ(1, files);
  EXPECT_EQ(std::string::npos, app.Read("Control/System.txt").find("OBSOLETE-LINE"));
}

TEST(SettingsFile, MissingFileReadsAsNothing) {
  TempAppDir app;
  // A missing file gives no result at all, which differs from a file whose keys are all absent.
  EXPECT_FALSE(ReadSystemSettings(app.path()));
}

TEST(SettingsLines, LocationRewriteKeepsOtherLinesInOrder) {
  TempAppDir app;
  // The empty line is dropped on reading and so is gone from the rewritten file, while the unknown
  // key stays in its place.
  app.Write("Control/System.txt",
            "ScreenSiz\t1\r\nUnknown99\tkeep\r\n\r\nLocaTotal\tA/B\r\nLocaSelec\tB\r\n");
  auto read = ReadSystemSettings(app.path());
  ASSERT_TRUE(read);
  std::vector<std::string> lines = read->lines;
  // Replacing changes a line where it stands; only a key without a line is appended.
  ReplaceKeyValue(lines, key::LocaTotal, "总馆/分馆");
  ReplaceKeyValue(lines, key::LocaSelec, "总馆");
  ReplaceKeyValue(lines, key::HoldUnitC, "JP01");   // absent: added at the end
  ASSERT_TRUE(WriteSettingsLines(app.path(), lines));
  EXPECT_GBK_EQ(
      "ScreenSiz\t1\r\nUnknown99\tkeep\r\nLocaTotal\t总馆/分馆\r\nLocaSelec\t总馆\r\nHoldUnitC\tJP01\r\n",
      app.Read("Control/System.txt"));
  // An LF inside one entry would become two lines in the file, so the whole write is refused.
  lines.push_back("Bad\nline");
  EXPECT_FALSE(WriteSettingsLines(app.path(), lines));
}

}  // namespace
}  // namespace settings
