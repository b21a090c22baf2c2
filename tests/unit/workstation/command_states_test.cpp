// The workspace's command states and cataloguing mode string: each step of
// the state table from a known state, and the tab rules as one table.
#include "workstation/core/command_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "workstation/core/commands.h"
#include "workstation/workspace/command_mirror.h"

namespace {

using namespace workstation;

// The order is the column order of Step::cells, so cells[i] speaks of kWork[i]. A command added
// here needs a column in each row of kTable and a wider loop in the test that reads it.
constexpr int kWork[] = {ID_SEARCH_NII, ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH};

// A cell of the table: on, off, or the state the command had before.
enum Cell { off, on, same };

// Every right open; "pos. N" cells then read on.
constexpr const char* kAllRights = "CPYYYYYYYYYYYN";

// Start states that between them show each work command on and off, so
// "unchanged" cells are seen either way.
void StartFrom(CommandStates& s, int start) {
  // The starts share this base, and each value of start adds at most one step to it. Start 0
  // matches none of the conditions below and stays as the reset leaves it.
  s.HandleReady();
  s.ResetCommandStates();   // 32200, 32201, 32203 on
  if (start == 1) s.ShowAuthorityTab(true);   // 32205 on, 32201-32204 off
  if (start == 2) s.OriginalCataloguing();    // 32202, 32204 on
  if (start == 3) s.DisableWorkCommands();    // all off
}
// Must agree with the values StartFrom tells apart: 0 to 3. A higher number would only repeat
// start 0, a lower one would skip a start without any test failing.
constexpr int kStarts = 4;

// The map is a copy taken at the moment of the call, so it still holds the old states after a
// further step has run on the same object.
std::map<int, bool> WorkStates(const CommandStates& s) {
  std::map<int, bool> out;
  for (int c : kWork) out[c] = s.Enabled(c);
  return out;
}

struct Step {
  const char* name;
  // A pointer to a member function without parameters, so that one loop can run each row on a
  // fresh object. Steps that take an argument, such as ShowAuthorityTab(bool), do not fit here and
  // are covered by the tab tests.
  void (CommandStates::*run)();
  Cell cells[6];   // 32200 .. 32205
};

// A "same" cell claims that the step does not touch the command. It proves something because the
// start states show the command both on and off; with a single start, "same" could not be told
// from a fixed on or off.
const Step kTable[] = {
    {"request started", &CommandStates::DisableWorkCommands, {off, off, off, off, off, off}},
    {"record loaded", &CommandStates::ResetCommandStates, {on, on, off, on, off, off}},
    {"original cataloguing", &CommandStates::OriginalCataloguing, {same, off, on, off, on, same}},
    {"union cataloguing", &CommandStates::UnionCataloguing, {same, on, off, on, off, same}},
    {"holdings accepted", &CommandStates::HoldingsAccepted, {on, on, off, off, on, off}},
    {"holdings refused", &CommandStates::HoldingsRefused, {on, on, off, on, off, off}},
    {"bibliographic saved", &CommandStates::BibliographicSaved, {same, same, same, same, off, same}},
    {"search found nothing", &CommandStates::SearchFoundNothing, {on, off, off, off, off, off}},
};

// Eight steps from four starts over six commands make 192 checks. Each step and start gets its own
// CommandStates, so nothing carries over from one row to the next.
TEST(CommandStates, EachStepOfTheStateTableFromEveryCommandOnAndEveryCommandOff) {
  for (const Step& step : kTable) {
    for (int start = 0; start < kStarts; ++start) {
      CommandStates s;
      s.SetUserFlags(kAllRights);
      s.EnterWithRights();
      StartFrom(s, start);
      // Taken after StartFrom and before the step: earlier it would miss the start state, later it
      // would compare the step with itself.
      std::map<int, bool> before = WorkStates(s);
      (s.*step.run)();
      for (int i = 0; i < 6; ++i) {
        // For "original cataloguing" the cell of 32205 is "same": from start 1 the command was on
        // and must stay on, from start 0 it was off and must stay off. The cell of 32201 is "off"
        // and expects false from each start.
        bool expected = step.cells[i] == same ? before[kWork[i]] : step.cells[i] == on;
        EXPECT_EQ(expected, s.Enabled(kWork[i])) << step.name << ", command " << kWork[i]
                                                 << ", from start " << start;
      }
    }
  }
}

TEST(CommandStates, RightsGateTheCellsThatNameAPosition) {
  // Without rights 3, 4 and 5 the "pos." cells never open.
  CommandStates s;
  // Positions count from 0, so the three N stand at 3, 4 and 5. They close search and refetch,
  // holdings submission, and bibliographic save, in that order.
  s.SetUserFlags("CPYNNNYYYYYYN");
  s.EnterWithRights();
  s.ResetCommandStates();
  EXPECT_FALSE(s.Enabled(ID_SEARCH_NII));
  EXPECT_FALSE(s.Enabled(ID_REFETCH_HANDLE));
  EXPECT_FALSE(s.Enabled(ID_SUBMIT_HOLDINGS));
  // Original cataloguing opens although three rights are missing: the reset does not make it
  // depend on positions 3 to 5.
  EXPECT_TRUE(s.Enabled(ID_ORIGINAL));
  s.OriginalCataloguing();
  EXPECT_FALSE(s.Enabled(ID_SAVE_BIB)) << "no right 5: 保存书目 stays off";
  s.UnionCataloguing();
  EXPECT_FALSE(s.Enabled(ID_SUBMIT_HOLDINGS));
  s.HoldingsAccepted();
  // With every right open this step turns the save on, as kTable shows, so the missing right 5 is
  // what keeps it off here.
  EXPECT_FALSE(s.Enabled(ID_SAVE_BIB));
}

// The letters stand, in order, for original cataloguing, union cataloguing, holdings submission
// and bibliographic save. YNYN after a reset thus says original and submission open, union and
// save closed. The tab rules below rely on this order. The steps run on one object, so each
// expected string also depends on the step before it.
TEST(CommandStates, ModeStringFollowsTheSteps) {
  CommandStates s;
  s.SetUserFlags(kAllRights);
  s.EnterWithRights();
  s.ResetCommandStates();
  EXPECT_EQ("YNYN", s.mode());
  s.OriginalCataloguing();
  EXPECT_EQ("NYNY", s.mode());
  s.UnionCataloguing();
  EXPECT_EQ("YNYN", s.mode());
  s.HoldingsAccepted();
  EXPECT_EQ("YNNY", s.mode());
  s.BibliographicSaved();
  // Saving closes just the last letter: YNNY becomes YNNN, and the choice between original and
  // union cataloguing stays.
  EXPECT_EQ("YNNN", s.mode());
  s.HoldingsRefused();
  EXPECT_EQ("YNYN", s.mode());
}

TEST(CommandStates, MessageCommandsComeBackToTheirRightsAfterARequest) {
  // The three strings give positions 7 and 8 as YY, NN and YN. The last one matters most, since a
  // step that read one position for both rights would pass with the first two.
  for (const char* flags : {kAllRights, "CPYYYYYNNYYYN", "CPYYYYYYNYYYN"}) {
    for (void (CommandStates::*end)() : {&CommandStates::ResetCommandStates, &CommandStates::SearchFoundNothing,
                                         &CommandStates::HoldingsAccepted, &CommandStates::HoldingsRefused,
                                         &CommandStates::RestoreMessageCommands}) {
      CommandStates s;
      s.SetUserFlags(flags);
      s.EnterWithRights();
      // This closes the message commands along with the work commands. The two checks that follow
      // prove it, so that a later "on" must come from the step under test.
      s.DisableWorkCommands();
      EXPECT_FALSE(s.Enabled(ID_READ_MESSAGES));
      EXPECT_FALSE(s.Enabled(ID_SEND_MESSAGE));
      (s.*end)();
      std::string f = flags;
      EXPECT_EQ(f[7] == 'Y', s.Enabled(ID_READ_MESSAGES)) << flags;
      EXPECT_EQ(f[8] == 'Y', s.Enabled(ID_SEND_MESSAGE)) << flags;
      // The sent messages have no position of their own; they share position 8 with sending.
      EXPECT_EQ(f[8] == 'Y', s.Enabled(ID_SENT_MESSAGES)) << flags;
    }
  }
}

// The bibliographic tab by the four letters and rights 4 and 5, and the
// authority tab by its rows and right 6; "same" where a rule leaves the
// command as it was.
TEST(CommandStates, TabRulesByModeLettersRightsAndAuthorityRows) {
  struct Case {
    const char* mode;   // reached through the steps of setUp
    // The lambdas in the table capture nothing, which lets them convert to this plain function
    // pointer. One that captured a variable would not compile here.
    void (*setUp)(CommandStates&);
  };
  const Case modes[] = {
      {"YNYN", [](CommandStates& s) { s.ResetCommandStates(); }},
      {"NYNY", [](CommandStates& s) {
         s.ResetCommandStates();
         s.OriginalCataloguing();
       }},
      {"YNNY", [](CommandStates& s) {
         s.ResetCommandStates();
         s.HoldingsAccepted();
       }},
      {"YNNN", [](CommandStates& s) {
         s.ResetCommandStates();
         s.HoldingsAccepted();
         s.BibliographicSaved();
       }},
      {"NYNN", [](CommandStates& s) {
         s.ResetCommandStates();
         s.OriginalCataloguing();
         s.BibliographicSaved();
       }},
  };
  for (const Case& m : modes) {
    // Bit 0 sets flags[4], bit 1 flags[5] and bit 2 flags[6]. For rights = 5 that gives Y, N, Y:
    // submission and authority save are granted, bibliographic save is not. With five modes and
    // both row states this makes 80 combinations.
    for (int rights = 0; rights < 8; ++rights) {   // bits: 4, 5, 6
      for (bool rows : {false, true}) {
          std::string flags = kAllRights;
          flags[4] = rights & 1 ? 'Y' : 'N';
          flags[5] = rights & 2 ? 'Y' : 'N';
          flags[6] = rights & 4 ? 'Y' : 'N';
          CommandStates s;
          s.SetUserFlags(flags);
          s.EnterWithRights();
          m.setUp(s);
          // ASSERT and not EXPECT, because the expectations below are worked out from m.mode and
          // would mislead if setUp had reached another string.
          ASSERT_EQ(m.mode, s.mode());
          std::string where = std::string(m.mode) + " " + flags + (rows ? " rows" : " empty");

          // To the authority tab.
          s.ShowAuthorityTab(rows);
          for (int c : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB}) EXPECT_FALSE(s.Enabled(c)) << where;
          // Rows and the right are both needed; either one alone leaves the authority save closed.
          EXPECT_EQ(rows && flags[6] == 'Y', s.Enabled(ID_SAVE_AUTH)) << where;

          // Back to the bibliographic tab.
          std::map<int, bool> before = WorkStates(s);
          s.ShowBibliographicTab();
          const std::string mode = m.mode;
          EXPECT_EQ(mode[0] == 'Y', s.Enabled(ID_ORIGINAL)) << where;
          EXPECT_EQ(mode[1] == 'Y', s.Enabled(ID_UNION)) << where;
          // Three cases: a letter other than Y closes the command, Y with the right opens it, and
          // Y without the right leaves it as it was. The authority tab has just closed it, so that
          // last case comes out false: YNYN with flags[4] = 'N' expects submission off, with 'Y'
          // on.
          bool submit = mode[2] != 'Y' ? false : flags[4] == 'Y' ? true : before[ID_SUBMIT_HOLDINGS];
          bool save = mode[3] != 'Y' ? false : flags[5] == 'Y' ? true : before[ID_SAVE_BIB];
          EXPECT_EQ(submit, s.Enabled(ID_SUBMIT_HOLDINGS)) << where;
          EXPECT_EQ(save, s.Enabled(ID_SAVE_BIB)) << where;
          EXPECT_FALSE(s.Enabled(ID_SAVE_AUTH)) << where;
          EXPECT_EQ(mode, s.mode()) << "a tab switch leaves the letters";
      }
    }
  }
}

// The authority tab closes the save, so what it is after the return must come from the mode
// letters. These are YNNY after accepted holdings, which opens it again, and YNNN after a save,
// which does not.
TEST(CommandStates, ATabRoundTripKeepsSaveOpenAfterAcceptedHoldingsAndClosedAfterASave) {
  CommandStates s;
  s.SetUserFlags(kAllRights);
  s.EnterWithRights();
  s.ResetCommandStates();
  s.HoldingsAccepted();
  s.ShowAuthorityTab(false);
  s.ShowBibliographicTab();
  EXPECT_TRUE(s.Enabled(ID_SAVE_BIB));
  EXPECT_FALSE(s.Enabled(ID_SUBMIT_HOLDINGS));
  s.BibliographicSaved();
  s.ShowAuthorityTab(false);
  s.ShowBibliographicTab();
  EXPECT_FALSE(s.Enabled(ID_SAVE_BIB));
  EXPECT_FALSE(s.Enabled(ID_SUBMIT_HOLDINGS));
}

TEST(CommandStates, EnteringOpensTheRightsTableAndLeavesSearchForTheHandle) {
  struct Case {
    const char* flags;
    // The exact set that is open after entry, not a minimum: each id of the list below that is
    // missing here must be closed.
    std::vector<int> open;
  } cases[] = {
      {"CPYYYYYYYYYYYN", {ID_READ_MESSAGES, ID_SEND_MESSAGE, ID_SENT_MESSAGES, ID_ADDRESS_BOOK, ID_STATISTICS,
                         ID_ACCOUNT, ID_SETTINGS}},
      {"CPYYYYYNNNNNN", {}},
      {"CPYYYYYYNYNYN", {ID_READ_MESSAGES, ID_ADDRESS_BOOK, ID_ACCOUNT}},
      {"CPYYYYYNYNYNY", {ID_SEND_MESSAGE, ID_SENT_MESSAGES, ID_STATISTICS, ID_SETTINGS}},
      {"SPY", {}},   // a short string reads N
      {"", {}},
  };
  // The first seven belong to the handle or to a record and appear in no "open" list, so entry
  // alone must leave them closed even where positions 3 to 6 read Y.
  const int all[] = {ID_REFETCH_HANDLE, ID_SEARCH_NII, ID_ORIGINAL,     ID_UNION,        ID_SUBMIT_HOLDINGS,
                     ID_SAVE_BIB,       ID_SAVE_AUTH,  ID_READ_MESSAGES, ID_SEND_MESSAGE, ID_SENT_MESSAGES,
                     ID_ADDRESS_BOOK,   ID_STATISTICS, ID_ACCOUNT,      ID_SETTINGS};
  for (const Case& c : cases) {
    CommandStates s;
    s.SetUserFlags(c.flags);
    s.EnterWithRights();
    for (int id : all) {
      bool expected = std::find(c.open.begin(), c.open.end(), id) != c.open.end();
      EXPECT_EQ(expected, s.Enabled(id)) << c.flags << " " << id;
    }
    s.HandleReady();
    std::string f = c.flags;
    // The size test must come first: the case with the empty string has no position 3 to read, and
    // a short string counts as N.
    EXPECT_EQ(f.size() > 3 && f[3] == 'Y', s.Enabled(ID_SEARCH_NII)) << c.flags;
    EXPECT_EQ(f.size() > 3 && f[3] == 'Y', s.Enabled(ID_REFETCH_HANDLE)) << c.flags;
    s.HandleMissing();
    EXPECT_FALSE(s.Enabled(ID_SEARCH_NII));
  }
}

// MirrorCommands is called by hand here, as no OnChange callback is set on the states.
TEST(CommandStates, MirrorPutsEachStateIntoTheMenuAndItsToolButtonTogether) {
  ui::Dialog dialog("CTest", "", ui::Rect{0, 0, 100, 100});
  ui::Control& bar = dialog.Add(ui::Kind::Toolbar, 0xE800, ui::Rect{});
  std::vector<ui::ToolButton> buttons;
  for (const ButtonEntry& b : ToolButtons()) buttons.push_back(ui::ToolButton{b.id, b.caption, 0});
  bar.SetButtons(buttons);
  std::vector<ui::MenuItem> popup;
  for (int id : {ID_SEARCH_NII, ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH,
                 ID_READ_MESSAGES, ID_SEND_MESSAGE})
  {
    ui::MenuItem item;
    item.id = id;
    popup.push_back(item);
  }
  // The commands sit one level down, as children of a single top item, so FindMenuItem has to
  // search below the bar to find them.
  ui::MenuItem menuBar;
  menuBar.children = popup;
  dialog.SetMenu({menuBar});
  CommandStates s;
  s.SetUserFlags(kAllRights);
  s.EnterWithRights();
  s.ResetCommandStates();
  // This leaves some of the mirrored commands on and others off, so a mirror that set everything
  // alike would fail.
  s.OriginalCataloguing();
  MirrorCommands(s, dialog, 0xE800);
  for (const ui::MenuItem& item : popup) {
    EXPECT_EQ(s.Enabled(item.id), dialog.FindMenuItem(item.id)->enabled) << item.id;
    EXPECT_EQ(s.Enabled(item.id), bar.ButtonEnabled(ToolButtonOf(item.id))) << item.id;
  }
  // Written as plain numbers to pin the result without ToolButtonOf: 32002 is the union button, on
  // after original cataloguing, and 32001 the original button, off.
  EXPECT_TRUE(bar.ButtonEnabled(32002));
  EXPECT_FALSE(bar.ButtonEnabled(32001));
}

}  // namespace
