// The list files: reading, line ends, the replacement pairs, the lookups and
// the names of missing files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/fs/fs.h"

#include "subjects_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using subjects_test::CrLfLines;
using subjects_test::ListFile;
using subjects_test::ESC;
using subjects_test::Subjects;

// LF and CR LF alike, with or without a final line end; empty lines skipped;
// blanks and TABs belong to the entry.
TEST(SubjectListsTest, LineEndsAndEntries) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> listed;
    std::vector<std::string> notListed;
  };
  const Case cases[] = {
      {"CR LF", CrLfLines({"東京", "大阪府"}), {"東京", "大阪府"}, {"東京\r", ""}},
      {"LF", "東京\n大阪府\n", {"東京", "大阪府"}, {}},
      {"no final line end", "東京\r\n大阪府", {"東京", "大阪府"}, {"大阪"}},
      {"one line without end", "東京", {"東京"}, {}},
      {"empty lines", "\r\n\r\n東京\r\n\n", {"東京"}, {""}},
      {"blanks only", "   \r\n", {"   "}, {" ", ""}},
      {"trailing blank and TAB", "東京 \r\n大阪\t\r\n", {"東京 ", "大阪\t"}, {"東京", "大阪"}},
      {"empty file", "", {}, {"", "東京"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Subjects s({{"Zone-Y", c.file}});
    EXPECT_EQ("", s.state.listErrors);
    for (const std::string& t : c.listed) EXPECT_TRUE(s.converter.IsPlaceName(t)) << t;
    for (const std::string& t : c.notListed) EXPECT_FALSE(s.converter.IsPlaceName(t)) << t;
  }
}

// Each list file serves its own lookup and no other.
TEST(SubjectListsTest, EachFileFillsItsList) {
  Subjects s({{"Year-Z", "Y\r\n"},
              {"Book-J", "J\r\n"},
              {"Zone-Y", "Z\r\n"},
              {"Person-A", "P\r\n"},
              {"Family-A", "F\r\n"},
              {"Unit-A", "U\r\n"}});
  using C = convert::CSubjectConverter;
  const std::pair<bool (C::*)(std::string_view) const, std::string> lookups[] = {
      {&C::IsPeriodTerm, "Y"},   {&C::IsFormTerm, "J"},   {&C::IsPlaceName, "Z"},
      {&C::IsPersonName, "P"},   {&C::IsFamilyName, "F"}, {&C::IsCorporateName, "U"},
      {&C::IsTitleSubject, "-"}, {&C::IsTopicalSubject, "-"}};
  for (const auto& [lookup, own] : lookups) {
    for (const char* word : {"Y", "J", "Z", "P", "F", "U"}) {
      EXPECT_EQ(own == word, (s.converter.*lookup)(word)) << own << " asked for " << word;
    }
  }
}

TEST(SubjectListsTest, PlaceNameWithParenthesisedPart) {
  Subjects s({{"Zone-Y", CrLfLines({"東京", "(京都)"})}});
  EXPECT_TRUE(s.converter.IsPlaceName("東京(都)"));
  EXPECT_TRUE(s.converter.IsPlaceName("東京(都)(区)"));
  EXPECT_FALSE(s.converter.IsPlaceName("東京都"));
  // An empty part before "(" matches nothing; the whole text still may.
  EXPECT_FALSE(s.converter.IsPlaceName("(東京)"));
  EXPECT_TRUE(s.converter.IsPlaceName("(京都)"));
}

// A missing file is named with its ESC, in the loading order; the other
// lists still load.
TEST(SubjectListsTest, MissingFilesAreNamedInLoadingOrder) {
  Subjects s({{"Person-A", "P\r\n"}}, /*writeOthers=*/false);
  EXPECT_EQ(std::string("List(Book-J).txt") + ESC + "List(Year-Z).txt" + ESC +
                "List(Zone-Y).txt" + ESC + "List(Family-A).txt" + ESC + "List(Unit-A).txt" +
                ESC + "List(Write-Format).txt" + ESC,
            s.state.listErrors);
  EXPECT_TRUE(s.converter.IsPersonName("P"));
}

TEST(SubjectListsTest, ReplacementPairs) {
  Subjects s({{"Write-Format", CrLfLines({"ー\t-", "(財)", "A\tB\tignored", "B\tC", "\tX"})}});
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"日本ー歴史", "日本-歴史"},   // from TAB to
      {"(財)日本協会", "日本協会"},  // no TAB: deleted
      {"A", "C"},                    // later pairs see earlier results
      {"X", "X"},                    // an empty from-text changes nothing
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.out, s.converter.ApplyReplacements(c.in));
  // A from-text never matches across a character boundary: the trail byte
  // A9 of the character F0A9 followed by 60 is not ー (A960).
  EXPECT_GBK_EQ("\xF0\xA9\x60", s.converter.ApplyReplacements("\xF0\xA9\x60"));
}

// Long lines stay whole entries; bytes that are not GBK are compared as
// bytes and break nothing.
TEST(SubjectListsTest, LongLinesAndInvalidBytes) {
  const std::string longEntry(120000, 'x');
  const std::string invalid = "\xFF\x81\x30\x80";
  Subjects s({{"Zone-Y", longEntry + "\r\n" + invalid + "\r\n\x81"},
              {"Write-Format", "\x81\t\xFF\r\n"}});
  EXPECT_TRUE(s.converter.IsPlaceName(longEntry));
  EXPECT_FALSE(s.converter.IsPlaceName(longEntry.substr(0, 49999)));
  EXPECT_TRUE(s.converter.IsPlaceName(invalid));
  EXPECT_TRUE(s.converter.IsPlaceName("\x81"));
  const std::string field = s.Convert("G", longEntry + "--" + invalid, "R", "S");
  EXPECT_EQ(0u, field.rfind("607  @a" + longEntry, 0));
}

// Each conversion sees the lists as they are on disk now: a list edited
// between two conversions (to the same size, at once or after it settled,
// in place with its old modification time put back), removed, made again,
// replaced by rename, made a link to a file that is then edited, or the
// whole application folder put aside for another is read again, never
// served from what an earlier conversion read. A converter kept from one
// conversion to the next (as the builders keep theirs) sees each as a new
// one does, with the same list errors.
TEST(SubjectListsTest, EditedListsAreReadAgain) {
  Subjects first({{"Zone-Y", std::string("AAAA\r\n")}});
  const std::string zone = first.app.File(ListFile("Zone-Y"));
  convert::ConversionState keptState;
  convert::CSubjectConverter kept(keptState);
  auto convertAgain = [&](convert::ConversionState& state) {
    convert::CSubjectConverter converter(state);
    converter.SetApplicationDirectory(first.app.path());
    const size_t errorsBefore = state.listErrors.size();
    converter.LoadLists();
    const auto listed =
        std::make_pair(converter.IsPlaceName("AAAA"), converter.IsPlaceName("BBBB"));
    convert::ConversionState keptConversion;
    kept.Reuse(keptConversion);
    kept.SetApplicationDirectory(first.app.path());
    kept.LoadLists();
    EXPECT_EQ(listed, std::make_pair(kept.IsPlaceName("AAAA"), kept.IsPlaceName("BBBB")));
    EXPECT_EQ(state.listErrors.substr(errorsBefore), keptConversion.listErrors);
    return listed;
  };
  convert::ConversionState state;
  EXPECT_EQ(std::make_pair(true, false), convertAgain(state));

  first.app.Write(ListFile("Zone-Y"), "BBBB\r\n");   // within the same clock tick
  EXPECT_EQ(std::make_pair(false, true), convertAgain(state));

  // Settled (older than the file clock's coarsest tick: the clock is set
  // past it), so kept; then edited in place with its old time put back.
  std::tm old{};
  old.tm_year = 2020 - 1900;
  old.tm_mday = 1;
  ASSERT_TRUE(fs::SetModificationTime(zone, old));
  fs::FixWallClockNs(fs::WallClockNs() + 2'100'000'000);
  EXPECT_EQ(std::make_pair(false, true), convertAgain(state));
  EXPECT_EQ(std::make_pair(false, true), convertAgain(state));
  ASSERT_TRUE(fs::WriteFile(zone, "AAAA\r\n"));
  ASSERT_TRUE(fs::SetModificationTime(zone, old));
  EXPECT_EQ(std::make_pair(true, false), convertAgain(state));
  fs::FixWallClockNs(std::nullopt);
  EXPECT_EQ("", state.listErrors);

  ASSERT_TRUE(fs::RemoveFile(zone));
  EXPECT_EQ(std::make_pair(false, false), convertAgain(state));
  EXPECT_EQ(std::string("List(Zone-Y).txt") + ESC, state.listErrors);
  EXPECT_EQ(std::make_pair(false, false), convertAgain(state));

  state.listErrors.clear();
  ASSERT_TRUE(fs::WriteFile(zone, "BBBB\r\n"));
  EXPECT_EQ(std::make_pair(false, true), convertAgain(state));
  ASSERT_TRUE(fs::WriteFileAtomic(zone, "AAAA\r\n"));
  EXPECT_EQ(std::make_pair(true, false), convertAgain(state));
  EXPECT_EQ(std::make_pair(true, false), convertAgain(state));

  // Another application folder in the same place, with its own lists.
  const std::string aside = first.app.path() + "-aside";
  ASSERT_TRUE(fs::RenameFile(first.app.path(), aside));
  for (const char* name : subjects_test::kListNames)
    first.app.Write(ListFile(name), std::string(name) == "Zone-Y" ? "BBBB\r\n" : "");
  EXPECT_EQ(std::make_pair(false, true), convertAgain(state));
  std::filesystem::remove_all(aside);
  EXPECT_EQ("", state.listErrors);

  const std::string elsewhere = first.app.File("Storage/zone.txt");
  ASSERT_TRUE(fs::WriteFile(elsewhere, "AAAA\r\n"));
  ASSERT_TRUE(fs::RemoveFile(zone));
  ASSERT_EQ(0, ::symlink(elsewhere.c_str(), zone.c_str()));
  EXPECT_EQ(std::make_pair(true, false), convertAgain(state));
  EXPECT_EQ(std::make_pair(true, false), convertAgain(state));
  ASSERT_TRUE(fs::WriteFile(elsewhere, "BBBB\r\n"));
  EXPECT_EQ(std::make_pair(false, true), convertAgain(state));
  EXPECT_EQ("", state.listErrors);
}

}  // namespace
