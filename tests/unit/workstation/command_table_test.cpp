// The workspace's one command table: each tool button stands for its
// command both ways, dispatch refuses a grey command whichever way it comes,
// and the menu and the toolbar follow the states without being told.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "workstation/core/command_states.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/command_mirror.h"

namespace {

using namespace workstation;

constexpr const char* kAllRights = "CPYYYYYYYYYYYN";

TEST(CommandTable, EachToolButtonStandsForOneCommandInButtonOrder) {
  // The position in this list fixes the button id as well as the order: entry 0 is 32000 and the
  // exit, entry 9, is 32009. A button put in the middle shifts the ids of those after it.
  const std::vector<std::pair<int, std::string>> expected = {
      {ID_SEARCH_NII, "检索"},       {ID_ORIGINAL, "原始编目"},   {ID_UNION, "联合编目"},
      {ID_SUBMIT_HOLDINGS, "提交馆藏"}, {ID_SAVE_BIB, "保存书目"}, {ID_SAVE_AUTH, "保存规范"},
      {ID_READ_MESSAGES, "阅读留言"}, {ID_SEND_MESSAGE, "发送留言"}, {ID_MANUAL, "使用说明"},
      {ID_EXIT_COMMAND, "退出"},
  };
  const std::vector<ButtonEntry>& buttons = ToolButtons();
  // The loop indexes expected by the button's position, so different lengths must end the test
  // here.
  ASSERT_EQ(expected.size(), buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(32000 + static_cast<int>(i), buttons[i].id);
    EXPECT_EQ(expected[i].second, buttons[i].caption) << buttons[i].id;
    EXPECT_EQ(expected[i].first, CommandOfButton(buttons[i].id)) << buttons[i].id;
    EXPECT_EQ(buttons[i].id, ToolButtonOf(expected[i].first)) << buttons[i].id;
  }
  EXPECT_EQ(kNoButton, ToolButtonOf(ID_VERSION));
  // 0 is the answer for "no command", which is why no real command may have that id.
  EXPECT_EQ(0, CommandOfButton(kNoButton));
  // No id is both a command and another command's button.
  std::set<int> ids;
  // insert(...).second is false for an id already in the set, so this also proves that no command
  // stands twice in the menu. Entries with id 0 are left out, as they may repeat.
  for (const MenuPopup& popup : WorkspaceMenu())
    for (const CommandEntry& e : popup.entries)
      if (e.id != 0) EXPECT_TRUE(ids.insert(e.id).second) << e.id;
  for (const ButtonEntry& b : buttons) EXPECT_EQ(0u, ids.count(b.id)) << b.id;
}

TEST(CommandTable, DispatchRunsAnOpenCommandByItsMenuIdOrItsButtonAndRefusesAGreyOne) {
  struct Case {
    const char* what;
    int command;
    bool open;   // after entry with every right and a handle, no record
  } cases[] = {
      {"search, open once the handle is there", ID_SEARCH_NII, true},
      {"original cataloguing, grey until a record", ID_ORIGINAL, false},
      {"holdings, grey until a record", ID_SUBMIT_HOLDINGS, false},
      {"read messages, opened by its right", ID_READ_MESSAGES, true},
      {"settings, opened by its right, no button", ID_SETTINGS, true},
      {"the manual has no state: always open", ID_MANUAL, true},
      {"the version box has no state and no button", ID_VERSION, true},
  };
  for (const Case& c : cases) {
    CommandStates s;
    s.SetUserFlags(kAllRights);
    s.EnterWithRights();
    s.HandleReady();
    int runs = 0;
    // The handler is given for grey commands too. A count of 0 then means that dispatch refused
    // the command, not that there was nothing to run.
    s.Handle(c.command, [&] { ++runs; });
    s.Run(c.command);
    // Without the guard a command that has no button would be run through kNoButton. Search has a
    // button and must count 2 runs; settings has none and must count 1.
    if (ToolButtonOf(c.command) != kNoButton) s.Run(ToolButtonOf(c.command));
    int ways = ToolButtonOf(c.command) != kNoButton ? 2 : 1;
    EXPECT_EQ(c.open ? ways : 0, runs) << c.what;
  }
}

TEST(CommandTable, DispatchFollowsTheStateAsItChanges) {
  CommandStates s;
  s.SetUserFlags(kAllRights);
  s.EnterWithRights();
  s.HandleReady();
  std::vector<int> ran;
  // id is captured by value because the loop variable is gone when the handler runs; ran is
  // captured by reference so that the handlers add to the one list.
  for (int id : {ID_ORIGINAL, ID_UNION, ID_SAVE_BIB}) s.Handle(id, [&ran, id] { ran.push_back(id); });
  // Clears the list first, so each result holds just the runs since the last step, in the order of
  // the buttons pressed.
  auto runAll = [&] {
    ran.clear();
    for (int id : {ID_ORIGINAL, ID_UNION, ID_SAVE_BIB}) s.Run(ToolButtonOf(id));
    return ran;
  };
  s.ResetCommandStates();
  EXPECT_EQ(std::vector<int>{ID_ORIGINAL}, runAll());
  s.OriginalCataloguing();
  EXPECT_EQ((std::vector<int>{ID_UNION, ID_SAVE_BIB}), runAll());
  s.DisableWorkCommands();
  EXPECT_EQ(std::vector<int>{}, runAll());
  // Nothing runs for an id of no command, nor for a command without handler.
  s.Run(12345);
  s.RestoreMessageCommands();
  s.Run(ID_STATISTICS);
  // The last runAll left the list empty, so anything in it now would come from one of the two Run
  // calls above.
  EXPECT_TRUE(ran.empty());
  // Gone with the parts that gave them.
  s.ResetCommandStates();
  // The reset just before opens original cataloguing again. The empty result therefore shows that
  // the handler is gone and not that the command is grey.
  s.Forget();
  EXPECT_EQ(std::vector<int>{}, runAll());
}

TEST(CommandTable, TheMenuAndToolbarFollowEveryChangeOnceItIsComplete) {
  ui::Dialog dialog("CTest", "", ui::Rect{0, 0, 100, 100});
  constexpr int kToolbar = 0xE800;
  ui::Control& bar = dialog.Add(ui::Kind::Toolbar, kToolbar, ui::Rect{});
  std::vector<ui::ToolButton> buttons;
  for (const ButtonEntry& b : ToolButtons()) buttons.push_back(ui::ToolButton{b.id, b.caption, 0});
  bar.SetButtons(buttons);
  std::vector<ui::MenuItem> menuBar;
  for (const MenuPopup& popup : WorkspaceMenu()) {
    ui::MenuItem item{0, popup.caption};
    for (const CommandEntry& e : popup.entries) item.children.push_back(ui::MenuItem{e.id, e.caption});
    menuBar.push_back(item);
  }
  dialog.SetMenu(menuBar);

  // Declared after the dialog, so it is destroyed before it: the callback below holds references
  // to the dialog and must not outlive it.
  CommandStates s;
  int told = 0;
  // The test never calls MirrorCommands outside this callback. If a step failed to report its
  // change, the menu and the buttons would keep their old states and follows would fail.
  s.OnChange([&] {
    ++told;
    MirrorCommands(s, dialog, kToolbar);
  });
  // Compares the menu and the toolbar with the states, not with fixed values. The separate checks
  // between the calls show that the states themselves did move.
  auto follows = [&](const char* step) {
    for (int id : {ID_SEARCH_NII, ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH,
                   ID_READ_MESSAGES, ID_SEND_MESSAGE}) {
      EXPECT_EQ(s.Enabled(id), dialog.FindMenuItem(id)->enabled) << step << " " << id;
      EXPECT_EQ(s.Enabled(id), bar.ButtonEnabled(ToolButtonOf(id))) << step << " " << id;
    }
  };
  s.SetUserFlags(kAllRights);
  s.EnterWithRights();
  follows("entry");
  s.HandleReady();
  s.ResetCommandStates();
  follows("record loaded");
  EXPECT_TRUE(bar.ButtonEnabled(ToolButtonOf(ID_ORIGINAL)));
  s.OriginalCataloguing();
  follows("original cataloguing");
  EXPECT_TRUE(bar.ButtonEnabled(ToolButtonOf(ID_UNION)));
  EXPECT_FALSE(dialog.FindMenuItem(ID_ORIGINAL)->enabled);
  // Counting starts afresh here, so that the steps of entry and loading do not hide how often the
  // next one reports.
  told = 0;
  // One change that makes others (a reset, the message commands) is told once.
  s.HoldingsAccepted();
  follows("holdings accepted");
  EXPECT_EQ(1, told);
  // The mode alone is no change of the menu.
  s.RecordCleared();
  // Still 1 from the step before: RecordCleared added no call.
  EXPECT_EQ(1, told);
}

}  // namespace
