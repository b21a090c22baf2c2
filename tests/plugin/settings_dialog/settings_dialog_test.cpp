// TavrinSystem as the main program loads it: the change watch, the save
// target, the class-number rules and Save against the stand-in server.
#include <filesystem>

#include "common/file_stamps.h"
#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "common/settings/proxy_password.h"
#include "tests/plugin/settings_dialog/settings_fixture.h"
#include "tests/support/gbk_print.h"

namespace settings_test {
namespace {

using testing_support::Readable;

// Item 1001 is Save. Its enabled state is how the tests see whether the change watch has noticed a
// difference.
bool SaveEnabled(ui::Dialog& d) { return d.Item(1001).enabled(); }

// Turns file text into the form of the server copy, where RS stands for each CR LF: "A\t1\r\nB"
// becomes "A\t1\x1EB". A CR or LF on its own is kept, so a stray one still shows up in a
// comparison.
std::string WithRS(std::string fileText) {
  std::string out;
  for (size_t i = 0; i < fileText.size(); ++i) {
    if (fileText[i] == '\r' && i + 1 < fileText.size() && fileText[i + 1] == '\n') {
      out.push_back('\x1E');
      ++i;
    } else {
      out.push_back(fileText[i]);
    }
  }
  return out;
}

TEST_F(SettingsTest, OpenAndCloseAnswersUnchangedAndLeavesTheFile) {
  WriteSettings(TypicalValues());
  // A fixed old stamp exposes a rewrite even when the new bytes equal the old ones.
  ASSERT_TRUE(common::SetFileStamp(app.File("Control/System.txt"), "20200102030405"));
  std::string before = app.Read("Control/System.txt");
  bool enabled = true;
  int locations = 0;
  std::string shown;
  hl::Script s;
  s.Expect("系统设置").Do([&](ui::Dialog& d) {
    enabled = SaveEnabled(d);
    locations = d.Item(1115).ItemCount();
    shown = d.Item(1302).text();
  });
  Settle(s).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  EXPECT_FALSE(enabled);
  // "总馆/分馆" is split at the slash into two items.
  EXPECT_EQ(2, locations);
  // "#" comes back as 30 blanks: no item of 25 matches, the text stands as set.
  EXPECT_EQ("BOOK" + std::string(30, ' ') + "_BOOK_BOOK", shown);
  EXPECT_EQ(before, app.Read("Control/System.txt"));
  EXPECT_EQ("20200102030405", common::GetFileStamp(app.File("Control/System.txt")));
  EXPECT_TRUE(ServerRows().empty());
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(SettingsTest, AChangeUndoneDisablesSaveAgain) {
  WriteSettings(TypicalValues());
  std::vector<bool> states;
  auto note = [&](ui::Dialog& d) { states.push_back(SaveEnabled(d)); };
  hl::Script s;
  Page(s, 3).Type(1404, "10.0.0.2");
  Settle(s).Do(note).Type(1404, "10.0.0.1");
  Settle(s).Do(note);
  // A spin step there and back.
  Page(s, 0).Spin(1112, 1);
  Settle(s).Do(note).Spin(1112, -1);
  Settle(s).Do(note).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  EXPECT_EQ((std::vector<bool>{true, false, true, false}), states);
}

TEST_F(SettingsTest, EveryPageControlArmsTheWatch) {
  // The controls whose changes once waited for another change.
  struct Case {
    int page;
    std::function<void(hl::Script&)> change;
    const char* key;
    std::string written;
  };
  // Each change departs from TypicalValues: CtrlTBKIs goes from FALSE to TRUE, ClasTagIs from TRUE
  // to FALSE. The limit 999 is above the accepted range, so 200 is what reaches the file.
  const Case cases[] = {
      {4, [](hl::Script& s) { s.Click(1502); }, "CtrlTBKIs", "TRUE"},
      {4, [](hl::Script& s) { s.Click(1504); }, "CtrlTSEIs", "TRUE"},
      {4, [](hl::Script& s) { s.Click(1507); }, "ClasTagIs", "FALSE"},
      {4, [](hl::Script& s) { s.Type(1508, "691"); }, "ClassiTag", "691"},
      {0, [](hl::Script& s) { s.Type(1108, "45"); }, "EditKeyNo", "45"},
      {0, [](hl::Script& s) { s.Type(1111, "999"); }, "LimiGetNo", "200"},
      {0, [](hl::Script& s) { s.Type(1115, "三馆"); }, "LocaSelec", "三馆"},
  };
  for (const Case& c : cases) {
    auto values = TypicalValues();
    // With source 0 the class-number rules would refuse two of these cases: ClasTagIs set to
    // FALSE, and ClassiTag 691 against NiiCCNTag 690.
    values.Set("NiiCValid", "1");
    WriteSettings(values);
    bool enabled = false;
    hl::Script s;
    Page(s, c.page);
    c.change(s);
    // Save leaves the dialog open, so Cancel is needed to end the run. The answer still reports
    // the earlier save.
    Settle(s).Do([&](ui::Dialog& d) { enabled = SaveEnabled(d); }).Click(1001).Click(ui::IDCANCEL);
    EXPECT_EQ("$QRN$C=修改成功", Run(s)) << c.key;
    EXPECT_TRUE(enabled) << c.key;
    EXPECT_GBK_EQ(c.written, ReadBack().values.Get(c.key));
  }
}

// A value that would split its line of the file (or of the server copy) is
// refused, naming the setting: nothing is sent, the file stays as it was.
TEST_F(SettingsTest, ALineEndInAValueIsRefusedNamingTheSetting) {
  struct Case {
    int page, id;
    std::string typed, name;
  };
  // The cases cover LF, CR LF, a lone CR and RS. RS is refused as well because it ends a line in
  // the server copy, though it would not split one in the file.
  const Case cases[] = {
      {3, 1404, "10.0.0.1\n", "“代理服务”标签下“IP地址”（ProxyHost）"},
      {1, 1207, "a\r\nb.iso", "“保存文件”标签下“书目”（SaveISOsm）"},
      {4, 1519, "JP\r01", "“本馆字段”标签下“馆藏信息 馆代码”（HoldUnitC）"},
      {5, 1615, "x\x1Ey", "“联合字段”标签下“TERLA馆际互借 馆代码”（LoanUnitC）"},
      {0, 1115, "三\n馆", "“控制信息”标签下“馆藏地点”（LocaSelec）"},
  };
  for (const Case& c : cases) {
    auto values = TypicalValues();
    values.Set("NiiCValid", "1");
    WriteSettings(values);
    std::string before = app.Read("Control/System.txt");
    std::string stillShown;
    hl::Script s;
    Page(s, c.page).Type(c.id, c.typed);
    // Read after the refused Save and before Cancel, to prove that the dialog stays open and keeps
    // the typed text for correction.
    Settle(s).Click(1001).Do([&](ui::Dialog& d) { stillShown = d.GetItemText(c.id); }).Click(ui::IDCANCEL);
    EXPECT_EQ("$QRN$C=未修改", Run(s)) << c.name;
    // ASSERT, because the next lines index the first box.
    ASSERT_EQ(1u, hl::MessageBoxes().size()) << c.name;
    EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
    EXPECT_GBK_EQ(c.name + "中不能含有回车、换行等分行字符，每项设置只占配置文件的一行！", hl::MessageBoxes()[0].text);
    EXPECT_EQ(c.typed, stillShown) << c.name;
    EXPECT_EQ(before, app.Read("Control/System.txt")) << c.name;
    EXPECT_TRUE(ServerRows().empty()) << c.name;
  }
}

TEST_F(SettingsTest, MonographTickAloneIsSavedAsTrue) {
  WriteSettings(TypicalValues());
  bool enabled = false;
  hl::Script s;
  // This tick is the only change made, so Save has to become enabled without help from another
  // control.
  Page(s, 4).Check(1502);
  Settle(s).Do([&](ui::Dialog& d) { enabled = SaveEnabled(d); }).Click(1001).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改成功", Run(s));
  EXPECT_TRUE(enabled);
  EXPECT_EQ("TRUE", ReadBack().values.Get("CtrlTBKIs"));
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
  EXPECT_EQ("设置信息保存完毕！\r\n重新启动后生效！", hl::MessageBoxes()[0].text);
}

TEST_F(SettingsTest, TheSaveTargetFollowsTheWorkMode) {
  // fileHeld is the opposite of written in every case, so a pass proves that the work mode
  // overrides the file. Flags starting "SC" give the database target, SaveValid 0; "SP" gives the
  // ISO target, 1. A lone "S", with no second letter, is treated like "SP".
  struct Case {
    std::string flags, fileHeld, written;
    bool databaseEnabled;
  };
  for (const Case& c : {Case{"SCYYYYYYYYYYYY", "1", "0", true}, Case{"SPYYYYYYYYYYYY", "0", "1", false},
                        Case{"S", "0", "1", false}}) {
    WriteSettings(TypicalValues(c.fileHeld));
    // iso starts true and is expected false in every case, so that check fails if the step never
    // runs.
    bool db = false, iso = true, biblio = false, toDb = false, isoRadio = true;
    hl::Script s;
    Page(s, 1).Do([&](ui::Dialog& d) {
      db = d.Item(1203).enabled() && d.Item(1204).enabled();
      biblio = d.Item(1207).enabled() && d.Item(1208).enabled() && d.Item(1210).enabled() && d.Item(1211).enabled();
      iso = d.Item(1205).enabled();
      toDb = d.IsChecked(1202);
      isoRadio = d.IsChecked(1205);
    });
    // A click on the database radio does not move an ISO user's target.
    s.Click(1202);
    // The port change gives Save something to write whatever the radio click did.
    Page(s, 3).Type(1406, "3128");
    Settle(s).Click(1001).Click(ui::IDCANCEL);
    Run(s, c.flags);
    EXPECT_EQ(c.databaseEnabled, db) << c.flags;
    EXPECT_EQ(!c.databaseEnabled, biblio) << c.flags;
    EXPECT_FALSE(iso) << c.flags;
    EXPECT_EQ(c.databaseEnabled, toDb) << c.flags;
    EXPECT_EQ(!c.databaseEnabled, isoRadio) << c.flags;
    EXPECT_EQ(c.written, ReadBack().values.Get("SaveValid")) << c.flags;
  }
}

TEST_F(SettingsTest, TheClassNumberRules) {
  const std::string first =
      "    在“联合字段”标签下“向NII 提供分类\r\n号来源”选择“国内类号”，“本馆字段”标\r\n签下的“分类号”中就必须选中“录入”！";
  const std::string second =
      "    “联合字段”标签下“向NII 提供分类号\r\n来源”中“国内字段”下字段名，要与“本馆\r\n字段”标签下“分类号”中字段名相同！";
  struct Case {
    std::string source;   // NiiCValid
    std::string ticked, domesticTag, classTag;
    std::string message;  // empty: saved
  };
  // Only source 0 is checked. An unticked ClasTagIs is reported first, even when the tags differ
  // too: FALSE with 690 and 691 gives the first message, while TRUE with the same tags gives the
  // second. Sources 1 and -1 save with the very values that source 0 refuses.
  const Case cases[] = {
      {"0", "FALSE", "690", "690", first},  {"0", "TRUE", "690", "691", second},
      {"0", "FALSE", "690", "691", first},  {"0", "TRUE", "690", "690", ""},
      {"1", "FALSE", "690", "691", ""},     {"-1", "FALSE", "690", "691", ""},
  };
  for (const Case& c : cases) {
    auto values = TypicalValues();
    values.Set("NiiCValid", c.source);
    values.Set("ClasTagIs", c.ticked);
    values.Set("NiiCCNTag", c.domesticTag);
    values.Set("ClassiTag", c.classTag);
    WriteSettings(values);
    std::string before = app.Read("Control/System.txt");
    hl::Script s;
    // The port has nothing to do with the rules, which shows that they are applied to the whole
    // dialog at Save and not just to edited fields.
    Page(s, 3).Type(1406, "3128");
    Settle(s).Click(1001).Click(ui::IDCANCEL);
    std::string answer = Run(s);
    // A save and a refusal both show one box, so the count alone does not tell them apart; the
    // text and the answer do.
    ASSERT_EQ(1u, hl::MessageBoxes().size()) << c.source << c.ticked << c.classTag;
    if (c.message.empty()) {
      EXPECT_EQ("$QRN$C=修改成功", answer);
      EXPECT_EQ("3128", ReadBack().values.Get("ProxyPort"));
    } else {
      EXPECT_GBK_EQ(c.message, hl::MessageBoxes()[0].text);
      EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
      EXPECT_EQ("$QRN$C=未修改", answer);
      EXPECT_EQ(before, app.Read("Control/System.txt"));
    }
  }
  // Three of the six cases save, yet one row remains, because later saves update the row of the
  // same vekid.
  EXPECT_EQ(1u, ServerRows().size());
}

TEST_F(SettingsTest, FirstSaveInsertsTheNextUpdatesAndTheServerCopyIsTheFile) {
  WriteSettings(TypicalValues());
  std::vector<std::string> afterFirst;
  hl::Script s;
  Page(s, 3).Type(1406, "3128");
  // Reads the table between the two saves, while the dialog is still open. After the run only the
  // second state could be seen.
  Settle(s).Click(1001).Do([&](ui::Dialog&) { afterFirst = ServerRows(); });
  // No Page step is needed, since the proxy page is still selected.
  s.Type(1406, "3129");
  Settle(s).Click(1001).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改成功", Run(s));
  ASSERT_EQ(1u, afterFirst.size());
  EXPECT_NE(std::string::npos, afterFirst[0].find("ProxyPort\t3128\x1E"));
  auto rows = ServerRows();
  ASSERT_EQ(1u, rows.size());
  // The row must equal the whole file with its CR LF pairs replaced, so any setting that differs
  // between the two copies fails here.
  EXPECT_GBK_EQ(WithRS(app.Read("Control/System.txt")), rows[0]);
  EXPECT_EQ("3129", ReadBack().values.Get("ProxyPort"));
  // 44 is the full set of keys: 43 from the table in TypicalValues plus ProxPassw.
  EXPECT_EQ(44u, ReadBack().lines.size());
  EXPECT_EQ(2u, hl::MessageBoxes().size());
}

TEST_F(SettingsTest, WithoutTheRemotePlugInTheFileIsStillWritten) {
  std::filesystem::remove(app.File("Execute"));
  // An empty Execute folder leaves no TavrinRomate to load, while TavrinSystem itself is loaded
  // from the built folder.
  std::filesystem::create_directory(app.File("Execute"));
  WriteSettings(TypicalValues());
  hl::Script s;
  Page(s, 3).Type(1406, "3128");
  Settle(s).Click(1001).Click(ui::IDCANCEL);
  // The answer follows the server step: it says unchanged although the new port is in the file, as
  // the last check shows.
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 SYST-003", hl::MessageBoxes()[0].title);
  EXPECT_EQ("TavrinRomate.dll加载失败！", hl::MessageBoxes()[0].text);
  EXPECT_EQ("3128", ReadBack().values.Get("ProxyPort"));
}

TEST_F(SettingsTest, NothingWrittenWhenTheControlFolderCannotBeWritten) {
  // A folder nobody can create files in, root included.
  std::filesystem::remove_all(app.File("Control"));
  // This also takes away the layout copied by SetUp and any System.txt, so the dialog has neither
  // to read.
  std::filesystem::create_directory_symlink("/proc/self", app.File("Control"));
  hl::Script s;
  Page(s, 3).Type(1406, "3128");
  Settle(s).Click(1001).Click(ui::IDCANCEL);
  // The reverse of a failed server step: the row was stored, so the answer reports success even
  // though the file could not be written.
  EXPECT_EQ("$QRN$C=修改成功", Run(s));
  std::vector<std::string> titles;
  for (const auto& box : hl::MessageBoxes()) titles.push_back(box.title);
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-019", "系统异常 SYST-001", "系统异常 SYST-002"}), titles);
  EXPECT_EQ(1u, ServerRows().size());
}

TEST_F(SettingsTest, ProxyPasswordIsNeverStoredInTheClear) {
  WriteSettings(TypicalValues());
  std::string shown;
  hl::Script s;
  // The text is read before typing, so shown holds the unsealed old password, pw1.
  Page(s, 3).Do([&](ui::Dialog& d) { shown = d.GetItemText(1412); }).Type(1412, "Geheim42");
  Settle(s).Click(1001).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改成功", Run(s));
  EXPECT_EQ("pw1", shown);
  std::string file = app.Read("Control/System.txt");
  EXPECT_EQ(std::string::npos, file.find("Geheim42"));
  auto rows = ServerRows();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(std::string::npos, rows[0].find("Geheim42"));
  // Absence of the clear text would also hold for a lost password, so the stored value must open
  // again to what was typed. A failed unsealing gives "?" and fails.
  EXPECT_EQ("Geheim42", settings::RevealProxyPassword(app.path(), ReadBack().values.Get("ProxPassw")).value_or("?"));
}

TEST_F(SettingsTest, OddFilesOpenAndSaveWhole) {
  // Unknown keys, blank lines, LF ends, an out-of-range size, a password
  // sealed elsewhere.
  app.Write("Control/System.txt",
            "ScreenSiz\t7\n\nUnknownKy\tx\r\nLimiGetNo\t5\nProxPassw\tnot-sealed-here\nLocaTotal\t\n");
  int sizes = 0, records = 0;
  std::string password = "?";
  bool locations = true;
  hl::Script s;
  s.Do([&](ui::Dialog& d) {
    // Adds one for each ticked size. ScreenSiz 7 matches none of the four, so the sum stays 0.
    for (int id : {1102, 1103, 1104, 1105}) sizes += d.IsChecked(id);
    records = d.Item(1112).position();
    locations = d.Item(1115).enabled();
  });
  Page(s, 3).Do([&](ui::Dialog& d) { password = d.GetItemText(1412); }).Type(1406, "1");
  Settle(s).Click(1001).Click(ui::IDCANCEL);
  Run(s);
  EXPECT_EQ(0, sizes);
  // The limit 5 is raised to the lower bound 20, just as 999 is cut to 200 at the upper end.
  EXPECT_EQ(20, records);
  EXPECT_EQ("", password);
  // The empty LocaTotal in the file disables the list even though the call passes "总馆/分馆".
  EXPECT_FALSE(locations);
  auto back = ReadBack();
  // The file held four of the keys; saving writes the full set.
  EXPECT_EQ(44u, back.lines.size());
  // With no size ticked, -1 is written and the odd 7 is not carried over.
  EXPECT_EQ("-1", back.values.Get("ScreenSiz"));
  EXPECT_EQ("20", back.values.Get("LimiGetNo"));
  // A password that cannot be unsealed is shown empty and saved empty, so the unusable text does
  // not survive a save.
  EXPECT_EQ("", back.values.Get("ProxPassw"));
}

TEST_F(SettingsTest, TooltipRelayOnlyForItsSwitchValue) {
  WriteSettings(TypicalValues());
  for (auto [sw, relays] : {std::pair{"Y", true}, std::pair{"1", false}}) {
    int relayed = -1;
    // Started directly and not through Run, because Argument9 fixes the ninth piece at "N" and
    // this test varies it.
    hl::Start(hl::Script().Key('A').Do([&](ui::Dialog& d) { relayed = d.Item(0x7FFF).relayed(); }).Close());
    // Path and port are mere fillers: the script saves nothing, so no request has to reach a
    // server.
    plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinSystem",
                       common::JoinPieces({app.path(), "/q", "127.0.0.1", "1", kVekid, "", "SP", "0", sw}));
    EXPECT_EQ(relays, relayed > 0) << sw;
  }
}

class FailingServer : public SettingsTest {
 protected:
  // Replaces the base SetUp, which would start the server without the failure option, and so has
  // to copy the layout itself.
  void SetUp() override {
    CopyDeliveredLayout(app);
    StartServer({"--fail", "error"});
  }
};

TEST_F(FailingServer, AServerErrorIsReportedAndTheFileStillWritten) {
  WriteSettings(TypicalValues());
  hl::Script s;
  Page(s, 3).Type(1406, "3128");
  Settle(s).Click(1001).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-003", hl::MessageBoxes()[0].title);
  // rfind with position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("检测设置参数 - ", 0)) << Readable(hl::MessageBoxes()[0].text);
  EXPECT_EQ("3128", ReadBack().values.Get("ProxyPort"));
}

}  // namespace
}  // namespace settings_test
