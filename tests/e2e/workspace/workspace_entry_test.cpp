// Entering the workspace: the commands of the user's rights in the menu and
// on the toolbar, the title, the location settings, the class editions, the
// message sign, and the way back to the login screen.
#include <algorithm>
#include <filesystem>

#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// The cast is there because FindMenuItem is called on a non-const dialog; the item found is not
// changed. This asks whether the item exists, MenuOn whether it can be used.
bool MenuHas(const ui::Dialog& d, int id) { return const_cast<ui::Dialog&>(d).FindMenuItem(id) != nullptr; }
// An item that is not in the menu counts as off, so a false result does not tell grey from absent.
bool MenuOn(ui::Dialog& d, int id) {
  ui::MenuItem* item = d.FindMenuItem(id);
  return item && item->enabled;
}
bool ButtonOn(ui::Dialog& d, int button) { return d.Item(IDC_TOOLBAR).ButtonEnabled(button); }

class WorkspaceEntryTest : public WorkspaceTest {};

TEST_F(WorkspaceEntryTest, RightsOpenTheirCommandsInTheMenuAndOnTheToolbar) {
  // From the fourth letter on, the strings starting with "PPY" and "TPY" are exact opposites.
  // Their lists therefore share no command, and together they give the nine commands of the first
  // case, which shows that a command follows its own letter.
  struct Case {
    const char* flags;
    std::vector<int> on;   // of the commands with a right
  } cases[] = {
      {"SPYYYYYYYYYYYN", {ID_REFETCH_HANDLE, ID_SEARCH_NII, ID_READ_MESSAGES, ID_SEND_MESSAGE, ID_SENT_MESSAGES,
                          ID_ADDRESS_BOOK, ID_STATISTICS, ID_ACCOUNT, ID_SETTINGS}},
      {"CPYNYYYNNNNNNN", {}},
      {"PPYYNNNYNYNYN", {ID_REFETCH_HANDLE, ID_SEARCH_NII, ID_READ_MESSAGES, ID_ADDRESS_BOOK, ID_ACCOUNT}},
      {"TPYNYYYNYNYNY", {ID_SEND_MESSAGE, ID_SENT_MESSAGES, ID_STATISTICS, ID_SETTINGS}},
      {"SPY", {}},   // a short rights string reads N
  };
  // The commands from ID_ORIGINAL to ID_SAVE_AUTH stand in no case's list, so they are expected to
  // be grey right after the login, even for a user with nearly all letters Y.
  const int gated[] = {ID_REFETCH_HANDLE, ID_SEARCH_NII, ID_ORIGINAL,     ID_UNION,        ID_SUBMIT_HOLDINGS,
                       ID_SAVE_BIB,       ID_SAVE_AUTH,  ID_READ_MESSAGES, ID_SEND_MESSAGE, ID_SENT_MESSAGES,
                       ID_ADDRESS_BOOK,   ID_STATISTICS, ID_ACCOUNT,      ID_SETTINGS};
  SeedStamps();
  int n = 0;
  for (const Case& c : cases) {
    SeedUser("u" + std::to_string(n), c.flags, "00000" + std::to_string(10 + n));
    ++n;
  }
  StartServers();
  n = 0;
  for (const Case& c : cases) {
    // The checks sit inside a script step. Without this flag a login that failed would skip them
    // and the test would still pass.
    bool checked = false;
    RunMain(Login("u" + std::to_string(n++)).Do([&](ui::Dialog& d) {
                     checked = true;
                     // The rights are kept as the server sent them: "SPY" stays three letters
                     // long, and the letters it lacks are taken as N where they are read.
                     EXPECT_EQ(c.flags, static_cast<CMainDialog&>(d).state().login.userFlags);
                     for (int id : gated) {
                       bool on = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
                       EXPECT_EQ(on, MenuOn(d, id)) << c.flags << " " << id;
                       int button = ToolButtonOf(id);
                       // Some commands have no button on the toolbar; for the others the button
                       // must agree with the menu item.
                       if (button != kNoButton) {
                         EXPECT_EQ(on, ButtonOn(d, button)) << c.flags << " " << button;
                       }
                     }
                     // For user types other than S this item is left out of the menu, not merely
                     // greyed, hence MenuHas.
                     EXPECT_EQ(c.flags[0] == 'S', MenuHas(d, ID_VIEW_NII_TEXT)) << c.flags;
                     if (c.flags[0] == 'S') {
                       EXPECT_EQ("查阅NII数据原文", d.FindMenuItem(ID_VIEW_NII_TEXT)->text);
                     }
                     // The help commands and the exit take no right.
                     for (int id : {int{ID_MANUAL}, int{ID_VERSION}, int{ID_PRODUCT_SITE}, int{ID_ERA_NAMES}, ID_EXIT_COMMAND})
                       EXPECT_TRUE(MenuOn(d, id)) << id;
                     for (int button : {32008, 32009}) EXPECT_TRUE(ButtonOn(d, button));
                     EXPECT_TRUE(d.Item(IDC_TOOLBAR).visible());
                   })
                .Close());
    EXPECT_TRUE(checked) << c.flags;
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts()) << c.flags;
  }
}

TEST_F(WorkspaceEntryTest, TheTitleNamesTheLocationAndTheTrainingServer) {
  // The first two cases differ in the third letter alone: N there adds "(培训)". Of the locations
  // "书库/阅览室" the title names the first, and with an empty list the whole location part is dropped.
  struct Case {
    const char* flags;
    const char* locations;
    std::string suffix;
  } cases[] = {
      {"SPYYYYYYYYYYYN", "书库/阅览室", "  馆藏地点：书库"},
      {"SPNYYYYYYYYYYN", "书库/阅览室", "  馆藏地点：书库  (培训)"},
      {"SPNYYYYYYYYYYN", "", "  (培训)"},
  };
  SeedStamps();
  int n = 0;
  for (const Case& c : cases) {
    SeedUser("u" + std::to_string(n), c.flags, "00000" + std::to_string(10 + n), c.locations);
    ++n;
  }
  StartServers();
  // Counts from 0 again so that each case logs in as the user seeded for it.
  n = 0;
  for (const Case& c : cases) {
    std::string caption;
    RunMain(Login("u" + std::to_string(n++)).Close(), [&](CMainDialog& d) { caption = d.caption(); });
    EXPECT_EQ(std::string(CMainDialog::ProductCaption()) + "用户：王小明(某某大学图书馆)" + c.suffix, caption);
  }
}

// Collects the lines that begin with "Loca" in the order of the file. A carriage return stays part
// of its line: "A\t1\r\nLocaTotal\tX\r\n" gives "LocaTotal\tX\r\n".
std::string LocationLines(const std::string& systemTxt) {
  std::string out;
  size_t from = 0;
  while (from < systemTxt.size()) {
    size_t end = systemTxt.find('\n', from);
    // When no line break is left, end is npos and the count is still huge, so substr takes the
    // rest of the text; the last line is thus looked at before the loop ends.
    std::string line = systemTxt.substr(from, end - from);
    if (line.rfind("Loca", 0) == 0) out += line + "\n";
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return out;
}

TEST_F(WorkspaceEntryTest, LocationSettingsFollowTheUsersLocationsAndTheEditionsShowOnce) {
  const std::string base = app_.Read("Control/System.txt");
  auto without = [&](std::string text) {
    std::string out;
    size_t from = 0;
    while (from < text.size()) {
      size_t end = text.find('\n', from);
      std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
      if (line.rfind("LocaTotal", 0) != 0 && line.rfind("LocaSelec", 0) != 0) out += line;
      if (end == std::string::npos) break;
      from = end + 1;
    }
    return out;
  };
  const std::string rest = without(base);
  struct Case {
    const char* name;
    std::string lines;     // the two lines, or none
    std::string after;     // the two lines afterwards
    std::string title;
  } cases[] = {
      {"C is not a location, the list is the user's", "LocaTotal\tA/B\r\nLocaSelec\tC\r\n",
       "LocaTotal\tA/B\r\nLocaSelec\tC\r\n", "C"},
      {"C is not a location, another list", "LocaTotal\tA\r\nLocaSelec\tC\r\n", "LocaTotal\tA/B\r\nLocaSelec\tA\r\n",
       "A"},
      {"B is kept", "LocaTotal\tA/B\r\nLocaSelec\tB\r\n", "LocaTotal\tA/B\r\nLocaSelec\tB\r\n", "B"},
      {"no lines", "", "LocaTotal\tA/B\r\nLocaSelec\tA\r\n", "A"},
      {"another list", "LocaTotal\tX\r\nLocaSelec\tB\r\n", "LocaTotal\tA/B\r\nLocaSelec\tB\r\n", "B"},
  };
  SeedAccount(kFullRights, "A/B");
  StartServers();
  for (const Case& c : cases) {
    app_.Write("Control/System.txt", rest + c.lines);
    std::vector<std::string> editions;
    std::string caption;
    RunMain(Login().Close(), [&](CMainDialog& d) {
      editions = d.Item(IDC_CLASS_EDITION).items();
      caption = d.caption();
    });
    std::string now = app_.Read("Control/System.txt");
    EXPECT_EQ(LocationLines(c.after), LocationLines(now)) << c.name;
    // Every other line byte for byte.
    EXPECT_EQ(rest, without(now)) << c.name;
    EXPECT_EQ((std::vector<std::string>{"4", "5"}), editions) << c.name;
    EXPECT_NE(std::string::npos, caption.find("  馆藏地点：" + c.title)) << c.name;
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts()) << c.name;
  }
}

TEST_F(WorkspaceEntryTest, TheBarShowsTheSettingsAndTheLayoutPlacesTheWorkspace) {
  SeedAccount();
  StartServers();
  RunMain(Login().Close(), [&](CMainDialog& d) {
    EXPECT_EQ("690  a", d.GetItemText(IDC_CLASS_LABEL));
    EXPECT_EQ("920  @aDEMO01@z", d.GetItemText(IDC_LOAN_LABEL));
    EXPECT_EQ(6u, d.Item(IDC_LOAN_MODE).items().size());
    EXPECT_EQ("注销" + std::string(34, ' ') + "_9", d.Item(IDC_LOAN_MODE).items()[5]);
    EXPECT_EQ(0, d.Item(IDC_LOAN_MODE).FindItem(d.GetItemText(IDC_LOAN_MODE))) << "the delivered loan mode is an item";
    // ClasTagIs TRUE, NiiCValid 0, user type S.
    for (int id : {IDC_BIB_FIELDS, IDC_BIB_WARNINGS, IDC_HITS, IDC_TAB, IDC_CLASS_LABEL, IDC_CLASS_NUMBER,
                   IDC_CLASS_EDITION, IDC_LOAN_LABEL, IDC_LOAN_MODE, IDC_TOOLTIP_SWITCH, IDC_PANE_STATE})
      EXPECT_TRUE(d.Item(id).visible()) << id;
    for (int id : {IDC_AUTH_FIELDS, IDC_AUTH_WARNINGS, IDC_AUTHORS, IDC_NDC_LABEL, IDC_TAG686, IDC_NEW_MESSAGE,
                   IDC_BACKGROUND, IDC_USERNAME, IDC_LOGIN})
      EXPECT_FALSE(d.Item(id).visible()) << id;
    for (int id : {IDC_CLASS_NUMBER, IDC_CLASS_EDITION, IDC_TAG686, IDC_LOAN_MODE})
      EXPECT_FALSE(d.Item(id).enabled()) << id;
    EXPECT_EQ("就绪", d.GetItemText(IDC_PANE_STATE));
    // Rows below the toolbar.
    EXPECT_GE(d.Item(IDC_TAB).rect().top, d.Item(IDC_TOOLBAR).rect().height);
    EXPECT_EQ(d.rect().width, d.Item(IDC_TOOLBAR).rect().width);
    EXPECT_EQ(14, d.Item(IDC_BIB_FIELDS).font()->pixelHeight);   // ScreenSiz 1
    EXPECT_EQ(76, d.state().bytesPerRow);                         // LineByte.CFG, level 1
    // The bar's labels orange, the message sign red.
    for (int id : {IDC_CLASS_LABEL, IDC_NDC_LABEL, IDC_LOAN_LABEL})
      EXPECT_EQ(ui::Colour{0x277FFF}, d.Item(id).textColour()) << id;
    EXPECT_EQ(ui::Colour{0x0000FF}, d.Item(IDC_NEW_MESSAGE).textColour());
  });
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(WorkspaceEntryTest, AWaitingMessageLightsTheSign) {
  SeedAccount();
  // 0000007 is the number SeedAccount gives its user, so the message is waiting for the one who
  // logs in.
  ASSERT_TRUE(Seed({"message", "0000007", "0000009", "你好"}));
  StartServers();
  RunMain(Login().Close(), [&](CMainDialog& d) { EXPECT_TRUE(d.Item(IDC_NEW_MESSAGE).visible()); });
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(WorkspaceEntryTest, TheDatabaseTargetWithoutItsFileGreysTheSearch) {
  SeedAccount("CCYYYYYYYYYYYN");
  StartServers();
  app_.Write("Control/System.txt", app_.Read("Control/System.txt") + "SaveDBSsm\tStorage/work.mdb\r\n");
  // The run without the file has to come first, because nothing removes the file once it is
  // written.
  for (bool present : {false, true}) {
    // An empty file is enough: its presence is what counts, not its content.
    if (present) app_.Write("Storage/work.mdb", "");
    bool search = true;
    RunMain(Login().Close(), [&](CMainDialog& d) {
      // Joined with "or" so that the false expected without the file means that menu item and
      // button are both off.
      search = MenuOn(d, ID_SEARCH_NII) || ButtonOn(d, 32000);
      EXPECT_TRUE(d.state().saveToDatabase);
    });
    if (present) {
      EXPECT_EQ(std::vector<std::string>{}, BoxTitles());
      EXPECT_TRUE(search);
    } else {
      EXPECT_EQ(std::vector<std::string>{"系统异常 MAIN-084"}, BoxTitles());
      EXPECT_EQ(std::vector<std::string>{"TERLA Z39.50临时库配置错误"}, BoxTexts());
      EXPECT_FALSE(search);
    }
  }
}

TEST_F(WorkspaceEntryTest, AFailedMessageCheckUndoesTheEntryAndTheNextLoginBuildsItOnce) {
  SeedAccount();
  StartServers();
  // The size and places of a good entry.
  ui::Rect window, tab, toolbar;
  // This undisturbed run supplies the rectangles for the comparison at the end.
  RunMain(Login().Close(), [&](CMainDialog& d) {
    window = d.rect();
    tab = d.Item(IDC_TAB).rect();
    toolbar = d.Item(IDC_TOOLBAR).rect();
  });
  // The server comes back on its old port but fails the query on TavrinNews, so the login itself
  // works and the entry breaks at the message check.
  RestartProjectServer({"--fail", "error", "--fail-on", "SELECT:TavrinNews"});
  bool atLogin = false, inWorkspace = false;
  ui::Rect window2, tab2, toolbar2;
  RunMain(Login()
              .Do([&](ui::Dialog& d) {
                auto& main = static_cast<CMainDialog&>(d);
                // The undone entry must leave the login screen as it was: its own controls shown,
                // toolbar and menu gone, and the window back at 604 by 282 with the plain title.
                atLogin = !main.state().inWorkspace && d.Item(IDC_USERNAME).visible() &&
                          d.Item(IDC_LOGIN).visible() && d.Item(IDC_LOGIN).enabled() &&
                          !d.Item(IDC_TOOLBAR).visible() && d.menu().empty() && d.Item(IDC_BACKGROUND).visible() &&
                          d.rect().width == 604 && d.rect().height == 282 &&
                          d.caption() == CMainDialog::ProductCaption();
                // Relies on the numbers of the workspace controls being consecutive from
                // IDC_BIB_FIELDS to IDC_PANE_PROGRESS.
                for (int id = IDC_BIB_FIELDS; id <= IDC_PANE_PROGRESS; ++id)
                  EXPECT_FALSE(d.Item(id).visible()) << id;
                // Restarted from inside the script, so the second login in the same dialog meets a
                // working server. The script then types just the password, since the user name is
                // still in its field.
                RestartProjectServer({"--fail", "none"});
              })
              .Type(IDC_PASSWORD, "pw")
              .Click(IDC_LOGIN)
              .Close(),
          [&](CMainDialog& d) {
            inWorkspace = d.state().inWorkspace;
            window2 = d.rect();
            tab2 = d.Item(IDC_TAB).rect();
            toolbar2 = d.Item(IDC_TOOLBAR).rect();
          });
  // One box for two logins: the second one has to pass without a message.
  EXPECT_EQ(std::vector<std::string>{"系统异常 MAIN-008"}, BoxTitles());
  ASSERT_EQ(1u, BoxTexts().size());
  EXPECT_EQ(0u, BoxTexts()[0].rfind("检测留言 - ", 0)) << BoxTexts()[0];
  EXPECT_TRUE(atLogin);
  EXPECT_TRUE(inWorkspace);
  // Equal rectangles show that the second entry did not shift or enlarge what the failed one had
  // already placed.
  EXPECT_EQ(window, window2);
  EXPECT_EQ(tab, tab2);
  EXPECT_EQ(toolbar, toolbar2);
}

TEST_F(WorkspaceEntryTest, EachToolButtonTipsTheMenuCaptionOfItsCommand) {
  using Tips = std::vector<std::pair<int, std::string>>;
  const Tips expected = {
      {32000, "检索记录（NII）"}, {32001, "原始编目"}, {32002, "联合编目"}, {32003, "提交馆藏（NII）"},
      {32004, "保存书目"},        {32005, "保存规范"}, {32006, "阅读留言"}, {32007, "发送留言"},
      {32008, "使用说明"},        {32009, "退出系统"},
  };
  SeedAccount();
  StartServers();
  Tips tips;
  RunMain(Login()
              .Do([&](ui::Dialog& d) {
                for (const ui::ToolButton& b : d.Item(IDC_TOOLBAR).buttons())
                  if (!b.separator) tips.emplace_back(b.id, b.tip);
              })
              .Close());
  EXPECT_EQ(expected, tips);
}

TEST_F(WorkspaceEntryTest, TheExitCommandAndItsToolButtonEndTheProgram) {
  SeedAccount();
  StartServers();
  for (int id : {ID_EXIT_COMMAND, ID_EXIT_BUTTON}) {
    bool inWorkspace = false;
    int code = RunMain(Login().Do([&](ui::Dialog& d) { inWorkspace = static_cast<CMainDialog&>(d).state().inWorkspace; })
                           .Command(id),
                       [](CMainDialog&) {});
    EXPECT_TRUE(inWorkspace) << id;
    EXPECT_EQ(ui::IDOK, code) << id;
    EXPECT_EQ(std::vector<std::string>{}, ui::headless::Failures()) << id;
  }
}

}  // namespace
}  // namespace e2e
