// The form of program files in TavrinFile.
#include <gtest/gtest.h>

#include "common/two_letter.h"
#include "common/contracts/program_files.h"
#include "tests/support/gbk_print.h"

namespace {

using namespace requests;

// The number is padded with zeros to four digits, and piece 0 is the head row.
TEST(ProgramFiles, PieceNamesHaveFourDigits) {
  EXPECT_EQ("Tavrin.dll-0000", ProgramFilePieceName("Tavrin.dll", 0));
  EXPECT_EQ("Tavrin.dll-0001", ProgramFilePieceName("Tavrin.dll", 1));
  EXPECT_EQ("a-1234", ProgramFilePieceName("a", 1234));
}

TEST(ProgramFiles, HeadRowRoundTrip) {
  ProgramFileHead head{"TavrinRomate.exe", "Execute", "20240102030405", 3, "ab12"};
  // The formatted head leaves out the name; the parser gets it back from the piece name by cutting
  // "-0000". A1 FE is the GBK code of the separator 〓.
  std::string row = ProgramFilePieceName(head.name, 0) + "\xA1\xFE" + FormatProgramFileHead(head);
  EXPECT_GBK_EQ(std::string("TavrinRomate.exe-0000〓Execute〓20240102030405〓3〓ab12"), row);
  auto parsed = ParseProgramFileHead(row);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(head.name, parsed->name);
  EXPECT_EQ(head.folder, parsed->folder);
  EXPECT_EQ(head.stamp, parsed->stamp);
  EXPECT_EQ(3, parsed->pieces);
  EXPECT_EQ(head.signature, parsed->signature);
}

TEST(ProgramFiles, HeadRowWithEmptyFolder) {
  // Two separators in a row stand for the empty folder. The literal is split because a hex escape
  // would take the digits after it as part of itself.
  auto parsed = ParseProgramFileHead("Tavrin.dll-0000\xA1\xFE\xA1\xFE" "20240102030405\xA1\xFE" "1\xA1\xFE" "ff");
  ASSERT_TRUE(parsed);
  EXPECT_EQ("", parsed->folder);
  EXPECT_EQ("Tavrin.dll", parsed->name);
}

TEST(ProgramFiles, MalformedHeadRowsAreRefused) {
  const char* rows[] = {
      "",
      "Tavrin.dll-0001\xA1\xFE\xA1\xFE" "1\xA1\xFE" "1\xA1\xFE" "ff",     // not a head row
      "Tavrin.dll-0000\xA1\xFE\xA1\xFE" "1\xA1\xFE" "x\xA1\xFE" "ff",     // pieces not a number
      "Tavrin.dll-0000\xA1\xFE" "only",                                   // fields missing
      "-0000\xA1\xFE\xA1\xFE" "1\xA1\xFE" "1\xA1\xFE" "ff",               // no name
  };
  for (const char* row : rows) EXPECT_FALSE(ParseProgramFileHead(row)) << testing_support::Readable(row);
}

TEST(ProgramFiles, PiecesJoinBackToTheFile) {
  std::string bytes;
  // Since 7 is odd, the low byte runs through all 256 values, zero and line ends included.
  for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(i * 7);
  std::vector<std::string> pieces = SplitProgramFile(bytes, 8192);
  // 20000 bytes cut at 8192 give 8192, 8192 and 3616.
  ASSERT_EQ(3u, pieces.size());
  std::string joined;
  for (const std::string& p : pieces) {
    // Pieces hold just the letters A to P, and each decodes without its neighbours.
    EXPECT_EQ(std::string::npos, p.find_first_not_of("ABCDEFGHIJKLMNOP"));
    joined += common::DecodeTwoLetter(p);
  }
  EXPECT_EQ(bytes, joined);
  // An empty file has no pieces at all, not one empty piece.
  EXPECT_TRUE(SplitProgramFile("", 8192).empty());
}

TEST(ProgramFiles, SignedDataBindsFolderAndName) {
  EXPECT_EQ("Execute\nTavrinRomate.exe\n20240102030405\nBYTES",
            SignedFileData("Execute", "TavrinRomate.exe", "20240102030405", "BYTES"));
  // With the form above, the first text starts with the line end of its empty folder and the
  // second with "a". Dropping that line end would make both the same, and one signature would fit
  // two different places.
  EXPECT_NE(SignedFileData("", "a\nb", "s", "c"), SignedFileData("a", "b", "s", "c"));
  EXPECT_NE(SignedFileData("", "a", "20240102030405", "c"), SignedFileData("", "a", "20250102030405", "c"));
}

// Folder and name must both fit: each of the two files has a counterpart in its own folder only,
// and anything else gives an empty string.
TEST(ProgramFiles, TheTwoHandedOverFilesHaveTheirInstalledNames) {
  EXPECT_EQ("Tavrin.exe", InstalledCounterpart("", "Tavrin.dll"));
  EXPECT_EQ("Execute/TavrinRomate.dll", InstalledCounterpart("Execute", "TavrinRomate.exe"));
  EXPECT_EQ("", InstalledCounterpart("Execute", "Tavrin.dll"));
  EXPECT_EQ("", InstalledCounterpart("", "TavrinRomate.exe"));
  EXPECT_EQ("", InstalledCounterpart("Config", "Help.txt"));
}

TEST(ProgramFiles, AnOlderStampIsRefused) {
  // An equal stamp is accepted, and so is any well-formed one when nothing is installed. "2025"
  // and "2025010100000x" would both pass a plain text comparison with "20240101000000", so the
  // form of fourteen digits has to be checked as well.
  struct Case {
    const char* stamp;
    const char* installed;
    bool accepted;
  } cases[] = {
      {"20250101000000", "20240101000000", true},  {"20250101000000", "20250101000000", true},
      {"20240101000000", "20250101000000", false}, {"20250101000000", "19010101080808", true},
      {"2025", "20240101000000", false},           {"2025010100000x", "20240101000000", false},
      {"20250101000000", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.accepted, StampNotOlder(c.stamp, c.installed)) << c.stamp << " " << c.installed;
}

}  // namespace
