// The history of first terms: shown under term 1, picked, kept in
// Storage/Key-History.txt newest first and at most EditKeyNo lines.
#include <filesystem>

#include "keygbk_fixture.h"
#include "tests/support/file_rights.h"

namespace keygbk_test {
namespace {

// Gives these tests a suite name of their own. For each test the fixture makes a new folder with
// EditKeyNo 20 and an empty history; rounds of a loop within one test share that folder.
class KeyHistory : public KeyGbkTest {};

// Both ends count, and from greater than to gives an empty text. The file is newest first, so t1
// stands for the newest term and the highest number is the first to be cut.
std::string Lines(int from, int to) {   // "t<from>\n" ... "t<to>\n"
  std::string text;
  for (int i = from; i <= to; ++i) text += "t" + std::to_string(i) + "\n";
  return text;
}

// Takes six snapshots in one run and checks them after the dialog has ended. Term 2 is disabled
// while the list shows and enabled again once a pick or a move of the focus hides it.
TEST_F(KeyHistory, ShownWhileTermOneHasTheFocusPickedAndHidden) {
  app.Write("Storage/Key-History.txt", "甲\n乙\n丙\n");
  struct Seen {
    bool visible, term2Enabled;
    std::string term1;
  };
  std::vector<Seen> seen;
  auto look = [&](ui::Dialog& d) {
    seen.push_back({d.Item(IDC_HISTORY).visible(), d.Item(IDC_TERM2).enabled(), d.GetItemText(IDC_TERM1)});
  };
  std::vector<std::string> items;
  std::string answer = Call(hl::Script()
                                .Do(look)                              // 0: opened
                                .Focus(IDC_TERM1).Do(look)             // 1: term 1 focused
                                .Do([&](ui::Dialog& d) { items = d.Item(IDC_HISTORY).items(); })
                                .Pick(IDC_HISTORY, 1).Do(look)         // 2: picked
                                .Focus(IDC_TERM1).Do(look)             // 3: again
                                .Focus(IDC_LOGIC3).Do(look)            // 4: a combo takes the focus
                                .Focus(IDC_TERM1).Type(IDC_TERM1, "乙丁").Do(look)  // 5: typing hides
                                .Click(ui::IDOK));
  // The checks below index up to seen[5], so a script that stopped early has to end the test here.
  ASSERT_EQ(6u, seen.size());
  EXPECT_EQ((std::vector<std::string>{"甲", "乙", "丙"}), items);
  EXPECT_FALSE(seen[0].visible);
  EXPECT_TRUE(seen[0].term2Enabled);
  EXPECT_TRUE(seen[1].visible);
  EXPECT_FALSE(seen[1].term2Enabled);
  EXPECT_FALSE(seen[2].visible);
  EXPECT_TRUE(seen[2].term2Enabled);
  EXPECT_GBK_EQ("乙", seen[2].term1);
  EXPECT_TRUE(seen[3].visible);
  EXPECT_FALSE(seen[4].visible);
  EXPECT_TRUE(seen[4].term2Enabled);
  EXPECT_FALSE(seen[5].visible);
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"乙丁\""}), answer);
  // 乙丁 goes on top although 乙 is already a line: a term counts as known when it equals a whole
  // line, not a part of one.
  EXPECT_GBK_EQ("乙丁\n甲\n乙\n丙\n", History());
}

// The list is hidden until term 1 has the focus. Without that step the script itself records a
// failure, so a test cannot pick what a user could not see.
TEST_F(KeyHistory, AHiddenHistoryCannotBePicked) {
  app.Write("Storage/Key-History.txt", "甲\n");
  Call(hl::Script().Pick(IDC_HISTORY, 0));
  ASSERT_EQ(1u, hl::Failures().size());
  EXPECT_NE(std::string::npos, hl::Failures()[0].find("hidden"));
}

// The new term takes one of the EditKeyNo places, so size minus one old lines stay: with 5 the
// file becomes new, t1, t2, t3, t4. A missing or non-numeric size leaves the new term alone.
TEST_F(KeyHistory, KeepsAtMostEditKeyNoLinesNewestFirst) {
  struct Case {
    const char* name;
    std::string settings, before, after;
  };
  std::vector<Case> cases = {
      {"20 lines and a new term make 20", Settings({{"EditKeyNo", "20"}}), Lines(1, 20), "new\n" + Lines(1, 19)},
      {"fewer lines than the size all stay", Settings({{"EditKeyNo", "20"}}), Lines(1, 3), "new\n" + Lines(1, 3)},
      {"a longer file is cut to the size", Settings({{"EditKeyNo", "5"}}), Lines(1, 30), "new\n" + Lines(1, 4)},
      {"without EditKeyNo only the new term stays", Settings({{"InitLogiA", "OR"}}), Lines(1, 20), "new\n"},
      {"EditKeyNo that is no number keeps only the new term", Settings({{"EditKeyNo", "x"}}), Lines(1, 2), "new\n"},
      {"the last EditKeyNo line wins", Settings({{"EditKeyNo", "2"}, {"EditKeyNo", "3"}}), Lines(1, 5),
       "new\n" + Lines(1, 2)},
  };
  for (const auto& c : cases) {
    // Both files are written anew in each round, because the search of the round before has
    // changed the history.
    app.Write("Control/System.txt", c.settings);
    app.Write("Storage/Key-History.txt", c.before);
    EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"new\""}),
                  Call(hl::Script().Type(IDC_TERM1, "new").Click(ui::IDOK))) << c.name;
    EXPECT_EQ(c.after, History()) << c.name;
  }
}

TEST_F(KeyHistory, ATermAlreadyThereLeavesTheFileAsItWas) {
  // CR LF line ends would come back as LF if the file were rewritten.
  const std::string before = "甲\r\n乙\r\n\r\n丙";
  app.Write("Storage/Key-History.txt", before);
  for (const char* term : {"乙", "丙"}) {
    EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", std::string("ISBNKEY=\"") + term + "\""}),
                  Call(hl::Script().Type(IDC_TERM1, term).Click(ui::IDOK)));
    EXPECT_EQ(before, History());
  }
  // Only the same text counts: a term with a blank more is new.
  Call(hl::Script().Type(IDC_TERM1, "乙 ").Click(ui::IDOK));
  // This search does rewrite the file: CR LF has become LF, the empty line is kept and the last
  // line has gained its line end.
  EXPECT_GBK_EQ("乙 \n甲\n乙\n\n丙\n", History());
}

TEST_F(KeyHistory, CrLfEmptyAndOverlongLinesLoadWithoutHarm) {
  std::string overlong;
  for (int i = 0; i < 40; ++i) overlong += "题";   // 80 bytes
  // Size 4 equals the number of lines in the file, so the new term pushes out the last one, the
  // line of 5001 bytes.
  app.Write("Control/System.txt", Settings({{"EditKeyNo", "4"}}));
  app.Write("Storage/Key-History.txt", "甲\r\n\r\n" + overlong + "\r\nx" + std::string(5000, 'y') + "\r\n");
  std::vector<std::string> items;
  std::string term1;
  std::string answer = Call(hl::Script()
                                .Focus(IDC_TERM1)
                                .Do([&](ui::Dialog& d) { items = d.Item(IDC_HISTORY).items(); })
                                .Pick(IDC_HISTORY, 2)
                                .Do([&](ui::Dialog& d) { term1 = d.GetItemText(IDC_TERM1); })
                                .Click(ui::IDOK));
  // The third line is longer than term 1 can hold and the fourth is far longer, yet both load
  // uncut. The cut to 50 bytes comes with the pick.
  ASSERT_EQ(4u, items.size());
  EXPECT_GBK_EQ("甲", items[0]);
  EXPECT_EQ("", items[1]);
  EXPECT_GBK_EQ(overlong, items[2]);
  EXPECT_EQ(5001u, items[3].size());
  // Term 1 holds 50 bytes: 25 whole characters of the picked line.
  EXPECT_GBK_EQ(overlong.substr(0, 50), term1);
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"" + overlong.substr(0, 50) + "\""}), answer);
  // The cut term differs from the 80 byte line it came from, so it counts as new and both stand in
  // the file.
  EXPECT_GBK_EQ(overlong.substr(0, 50) + "\n甲\n\n" + overlong + "\n", History());
}

TEST_F(KeyHistory, RewrittenThroughATemporaryFileThatDoesNotStay) {
  app.Write("Storage/Key-History.txt", "old\n");
  Call(hl::Script().Type(IDC_TERM1, "new").Click(ui::IDOK));
  EXPECT_EQ("new\nold\n", History());
  std::vector<std::string> names;
  // Lists the whole folder rather than looking for one temporary name, so a leftover under any
  // name fails the test.
  for (const auto& e : std::filesystem::directory_iterator(app.File("Storage")))
    names.push_back(e.path().filename().string());
  EXPECT_EQ((std::vector<std::string>{"Key-History.txt"}), names);
}

// A folder that takes no new file: the history is written in place, and a
// search is refused only when the file itself cannot be written either.
TEST_F(KeyHistory, AFolderThatTakesNoNewFileGetsItsHistoryWrittenInPlace) {
  struct Case {
    const char* what;
    std::filesystem::perms file;
    std::string history;   // afterwards
    bool refused;
  } cases[] = {
      {"the file can be written", std::filesystem::perms(0644), "new\nold\n", false},
      {"the file cannot be written", std::filesystem::perms(0444), "old\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.Write("Storage/Key-History.txt", "old\n");
    std::filesystem::permissions(app.File("Storage/Key-History.txt"), c.file);
    // Rights 0555 on the folder forbid new entries, while writing to an existing file depends on
    // the rights of that file. They are set after the file is written and given its own rights.
    std::filesystem::permissions(app.File("Storage"), std::filesystem::perms(0555));
    std::string answer;
    {
      testing_support::FileRightsOfOwner owner;
      hl::Script script;
      script.Type(IDC_TERM1, "new").Click(ui::IDOK);
      // A refused search leaves the dialog open, so this round needs Cancel to end it. In the
      // other round OK has already ended the dialog.
      if (c.refused) script.Click(ui::IDCANCEL);
      answer = Call(std::move(script));
    }
    std::filesystem::permissions(app.File("Storage"), std::filesystem::perms(0755));
    EXPECT_EQ(c.history, History());
    if (c.refused) {
      EXPECT_GBK_EQ(kCancelAnswer, answer);
      ASSERT_EQ(1u, hl::MessageBoxes().size());
      EXPECT_GBK_EQ("系统异常 KEYG-003", hl::MessageBoxes()[0].title);
    } else {
      EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"new\""}), answer);
      EXPECT_TRUE(hl::MessageBoxes().empty());
    }
  }
}

TEST(DeliveredHistory, TheApplicationFolderComesWithAnEmptyHistory) {
  testing_support::TempAppDir app(true);
  ASSERT_TRUE(app.Exists("Storage/Key-History.txt"));
  EXPECT_EQ("", app.Read("Storage/Key-History.txt"));
  // Replaces the delivered settings, so that the size of the history does not depend on them.
  app.Write("Control/System.txt", Settings({{"EditKeyNo", "20"}}));
  hl::Start(hl::Script().Type(IDC_TERM1, "first").Click(ui::IDOK));
  auto r = plugin::CallPlugin(app.path(), "TavrinKeyGBK", ToArgument(app.path(), 0));
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"first\""}), r.answer);
  // The text after << is evaluated only when the check fails, which means that a box exists, so
  // front() is not called on an empty list.
  EXPECT_TRUE(hl::MessageBoxes().empty()) << hl::MessageBoxes().front().title;
  EXPECT_EQ("first\n", app.Read("Storage/Key-History.txt"));
}

// The missing file brings one box, KEYG-002, and an empty list, but does not block the search. The
// search then creates the file with its term as the only line.
TEST_F(KeyHistory, MissingFileIsReportedAndTheFirstSearchMakesIt) {
  std::filesystem::remove(app.File("Storage/Key-History.txt"));
  bool emptyList = false;
  std::string answer = Call(hl::Script()
                                .Do([&](ui::Dialog& d) { emptyList = d.Item(IDC_HISTORY).ItemCount() == 0; })
                                .Type(IDC_TERM1, "first").Click(ui::IDOK));
  EXPECT_GBK_EQ(Answer({"BOOK", "BOOK", "ISBNKEY=\"first\""}), answer);
  EXPECT_TRUE(emptyList);
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_GBK_EQ("系统异常 KEYG-002", hl::MessageBoxes()[0].title);
  EXPECT_GBK_EQ("系统配置文件没打开！", hl::MessageBoxes()[0].text);
  EXPECT_EQ("first\n", History());
}

TEST_F(KeyHistory, AnUnwritableHistoryKeepsTheDialogOpenWithoutAnswer) {
  // Storage is a file: the history can be neither read nor written.
  std::filesystem::remove_all(app.File("Storage"));
  app.Write("Storage", "not a folder");
  bool stillOpen = false;
  std::string answer = Call(hl::Script()
                                .Type(IDC_TERM1, "a")
                                .Click(ui::IDOK)
                                .Do([&](ui::Dialog& d) { stillOpen = !d.ended(); })
                                .Click(ui::IDCANCEL));
  EXPECT_GBK_EQ(kCancelAnswer, answer);
  EXPECT_TRUE(stillOpen);
  // The first box comes from reading the history, the second from writing it on OK. The failed
  // write holds back the answer, so Cancel decides it.
  ASSERT_EQ(2u, hl::MessageBoxes().size());
  EXPECT_GBK_EQ("系统异常 KEYG-002", hl::MessageBoxes()[0].title);
  EXPECT_GBK_EQ("系统异常 KEYG-003", hl::MessageBoxes()[1].title);
  EXPECT_GBK_EQ("写入保存检索词文件没打开！", hl::MessageBoxes()[1].text);
  EXPECT_EQ("not a folder", app.Read("Storage"));
}

}  // namespace
}  // namespace keygbk_test
