/*
 * Runs the cataloguing workspace on the main dialog: the constructor wires commands, hooks and
 * panes together, Enter builds the window in steps, and the handlers below react to tabs and
 * controls. Enter reads settings, lays out the window, fills the controls, checks notices and then
 * takes the NII handle; each step relies on state left by the one before it. Settings, login
 * flags, handle and command states live in the shared MainState, records in records_. Panes reach
 * the workspace through WorkspaceHooks, so command states and tab switches around a request are
 * handled here.
 */
#include "workstation/workspace/workspace.h"

#include "catalog/save_path.h"
#include "common/layout_files.h"
#include "common/pieces.h"
#include "common/user_rows.h"
#include "platform/fs/fs.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/plugins/plugin_call.h"
#include "workstation/workspace/command_mirror.h"
#include "workstation/workspace/nii_handle.h"
#include "workstation/workspace/class_bar.h"
#include "workstation/workspace/field_editing.h"
#include "workstation/workspace/holdings.h"
#include "workstation/workspace/plugin_commands.h"
#include "workstation/workspace/search_pane.h"
#include "workstation/workspace/record_document.h"
#include "workstation/workspace/saving.h"
#include "workstation/workspace/server_checks.h"
#include "workstation/workspace/settings_reader.h"
#include "workstation/workspace/workspace_layout.h"
#include "platform/clock/clock.h"

namespace workstation {

namespace {
// Colours hold red in the low byte: 0x277FFF reads as FF = 255 red, 7F = 127 green, 27 = 39 blue.
constexpr ui::Colour kBarLabelColour = 0x277FFF;   // RGB(255, 127, 39)
constexpr ui::Colour kSignColour = 0x0000FF;       // RGB(255, 0, 0)

// The loan modes of combo 1018: the label padded to 38 bytes, "_", the code.
std::vector<std::string> LoanModeItems() {
  // The code after "_" is what OnLoanModeChange writes into field 920, so a label must not contain
  // "_" itself. Padding counts bytes, not characters, and resize would cut a label longer than 38.
  const std::pair<const char*, const char*> modes[] = {{"不提供", "0"},   {"返回式", "1"}, {"文献传送", "2"},
                                                       {"电子传递", "3"}, {"订购中", "4"}, {"注销", "9"}};
  std::vector<std::string> items;
  for (auto [label, code] : modes) {
    std::string item = label;
    item.resize(38, ' ');
    items.push_back(item + "_" + code);
  }
  return items;
}

// Decides whether the second layout pass takes the rows named IDC_TAG920.
bool UserTypeKeeps920(const std::string& flags) {
  char type = common::FlagAt(flags, common::kFlagUserType);
  return type == 'C' || type == 'S' || type == 'T';
}
}  // namespace

Workspace::Workspace(ui::Dialog& dialog, MainState& state)
    : dialog_(dialog), state_(state), records_(dialog, state.bytesPerRow) {
  pluginCommands_ = std::make_unique<PluginCommands>(dialog_, state_);
  // The menu and the toolbar follow every change of the command states;
  // menu items and tool buttons all go through the one dispatch.
  state_.commands.OnChange([this] { MirrorCommands(state_.commands, dialog_, IDC_TOOLBAR); });
  // Each entry can carry a menu id and a button id, 0 meaning it has none. Both are bound here
  // once, even for entries that SetUpMenu leaves out for this user. The lambda copies id because
  // the loop variable is gone when the event arrives.
  for (const MenuPopup& popup : WorkspaceMenu())
    for (const CommandEntry& e : popup.entries)
      for (int id : {e.id, e.button})
        if (id != 0) dialog_.Bind(id, ui::Notify::Command, [this, id](const ui::Event&) { state_.commands.Run(id); });
  // The lambdas look up fieldEditing_ and search_ when called, not when created, so they can be
  // filled before the panes exist. In return, no pane may call recordLoaded or searchStatus before
  // those two pointers are set, which rules out SearchPane asking for searchStatus in its own
  // constructor.
  WorkspaceHooks hooks;
  hooks.requestStarted = [this] { DisableWorkCommands(); };
  hooks.requestFailed = [this] { state_.commands.RestoreMessageCommands(); };
  hooks.recordLoaded = [this] {
    fieldEditing_->ForgetCurrentRows();
    state_.commands.ResetCommandStates();
  };
  hooks.searchFoundNothing = [this] { state_.commands.SearchFoundNothing(); };
  hooks.holdingsAnswered = [this](bool accepted) {
    if (accepted) state_.commands.HoldingsAccepted();
    else state_.commands.HoldingsRefused();
  };
  hooks.bibliographicSaved = [this] { state_.commands.BibliographicSaved(); };
  hooks.searchStatus = [this] { return search_->status(); };
  fieldEditing_ = std::make_unique<FieldEditing>(dialog_, state_, records_);
  search_ = std::make_unique<SearchPane>(dialog_, state_, records_, hooks);
  classBar_ = std::make_unique<ClassBar>(dialog_, state_, records_.bib);
  holdings_ = std::make_unique<Holdings>(dialog_, state_, hooks);
  saving_ = std::make_unique<Saving>(dialog_, state_, records_, hooks);
  dialog_.Bind(IDC_TAB, ui::Notify::TabChanged, [this](const ui::Event&) { OnTabChanged(); });
  state_.commands.Handle(ID_ORIGINAL, [this] { OnOriginalCataloguing(); });
  state_.commands.Handle(ID_UNION, [this] { OnUnionCataloguing(); });
  state_.commands.Handle(ID_REFETCH_HANDLE, [this] { OnRefetchNiiHandle(); });
  dialog_.Bind(IDC_LOAN_MODE, ui::Notify::SelChanged, [this](const ui::Event&) { OnLoanModeChange(); });
  dialog_.Bind(IDC_LOAN_MODE, ui::Notify::FocusGained, [this](const ui::Event&) { OnLoanModeFocus(); });
  dialog_.Bind(IDC_TOOLTIP_SWITCH, ui::Notify::Clicked, [this](const ui::Event&) { OnTooltipSwitch(); });
}

// The command table belongs to state_, which the workspace only references, while the handlers
// registered there capture this. The call runs in the destructor body, before any member is
// destroyed.
Workspace::~Workspace() { state_.commands.Forget(); }

// Yes does not mean that every step ran: a failed layout returns it before inWorkspace is set, and
// stopped server checks return it without taking a handle. Only BackToLogin undoes the entry,
// through Leave.
Workspace::Entered Workspace::Enter() {
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) dialog_.Item(id).Hide();
  LoadSettings();
  if (!LayOut()) return Entered::Yes;   // the set-up ends where it stands
  SetUpControls();
  state_.inWorkspace = true;

  switch (CheckNoticesAndMessages(dialog_, state_)) {
    case ServerChecks::BackToLogin:
      Leave();
      return Entered::BackToLogin;
    case ServerChecks::Stopped:
      return Entered::Yes;
    case ServerChecks::Done:
      break;
  }
  TakeNiiHandle();
  return Entered::Yes;
}

// Must run before LayOut, which uses the screen size and the selected location. After a failed
// read the sync is still tried if the locations in memory differ from the login's; if they agree,
// there is nothing to bring in line.
void Workspace::LoadSettings() {
  bool read = LoadSystemSettings(state_.folder.path(), state_.settings);
  if (!read) ShowFailure(dialog_, "读取配置文件失败-System.txt！", "MAIN-019");
  // After a good read the locations are always brought in line: the rewrite
  // also adds the two lines when the file has none.
  if (!read && state_.settings.locaTotal == state_.login.locations) return;
  switch (SyncLocationSettings(state_.folder.path(), state_.login.locations)) {
    case SyncResult::ReadFailed:
      ShowFailure(dialog_, "读取配置文件失败-System.txt！", "MAIN-020");
      break;
    case SyncResult::WriteFailed:
      ShowFailure(dialog_, "写入配置文件失败-System.txt！", "MAIN-021");
      break;
    case SyncResult::Written:
      // The sync changes the file, not state_.settings, so the values are read again. With user
      // locations "A/B" and a stored selection "C", the file now selects "A", and this read brings
      // that into memory for the window title.
      LoadSystemSettings(state_.folder.path(), state_.settings);
      break;
    case SyncResult::Unchanged:
      break;
  }
}

// Stops at the first layout file that cannot be read and leaves the earlier steps in place. The
// toolbar has to come between the passes, since the second measures its rows below it.
bool Workspace::LayOut() {
  const WorkspaceSettings& s = state_.settings;
  const common::LoginFields& login = state_.login;
  WorkspaceLayout layout(dialog_, state_.folder.path(), s.screenSize);
  if (!layout.FirstPass()) {
    ShowFailure(dialog_, "读取配置文件失败-Screen.CFG！", "MAIN-022");
    return false;
  }
  layout.AddToolbar(IDC_TOOLBAR);
  // TakeNiiHandle later uses this to decide whether the save database must exist.
  state_.saveToDatabase = common::FlagAt(login.userFlags, common::kFlagWorkMode) == 'C';
  dialog_.Item(IDC_BACKGROUND).Hide();

  std::string title = dialog_.caption();
  if (!s.locaSelec.empty()) title += "  馆藏地点：" + s.locaSelec;
  if (common::FlagAt(login.userFlags, common::kFlagProduction) == 'N') title += "  (培训)";
  dialog_.SetCaption(title);
  SetUpMenu();

  if (!layout.SecondPass({s.niiCValid == 1, UserTypeKeeps920(login.userFlags)})) {
    ShowFailure(dialog_, "读取配置文件失败-Screen.CFG！", "MAIN-022");
    return false;
  }
  // ShowPlaced consults this set, so it has to be filled before SetUpControls shows the
  // bibliographic controls.
  placed_ = layout.placed();
  if (!layout.ApplyListWidths()) {
    ShowFailure(dialog_, "读取配置文件失败 - ListRow.CFG！", "MAIN-023");
    return false;
  }
  auto bytes = layout.ReadBytesPerRow();
  if (!bytes) {
    ShowFailure(dialog_, "读取配置文件失败-LineByte.CFG！", "MAIN-024");
    return false;
  }
  state_.bytesPerRow = *bytes;
  ui::Font font{"宋体", common::FontHeightForLevel(s.screenSize), false};
  // Relies on the control ids from IDC_BIB_FIELDS to IDC_PANE_PROGRESS being consecutive; Leave
  // hides the same range. A workspace control numbered outside it would miss both the font and the
  // hiding.
  for (int id = IDC_BIB_FIELDS; id <= IDC_PANE_PROGRESS; ++id) dialog_.Item(id).SetFont(font);
  return true;
}

void Workspace::SetUpMenu() {
  std::vector<ui::MenuItem> bar;
  bool typeS = common::FlagAt(state_.login.userFlags, common::kFlagUserType) == 'S';
  for (const MenuPopup& popup : WorkspaceMenu()) {
    ui::MenuItem item{0, popup.caption};
    for (const CommandEntry& e : popup.entries) {
      if (e.typeSOnly && !typeS) continue;
      item.children.push_back(ui::MenuItem{e.id, e.caption});
    }
    bar.push_back(std::move(item));
  }
  dialog_.SetMenu(std::move(bar));
  // Flags go in before the rights are opened, and both follow SetMenu because command state
  // changes are mirrored into the menu items.
  state_.commands.SetUserFlags(state_.login.userFlags);
  state_.commands.EnterWithRights();
}

void Workspace::SetUpControls() {
  const WorkspaceSettings& s = state_.settings;
  for (int id : {IDC_AUTH_FIELDS, IDC_AUTH_WARNINGS, IDC_AUTHORS, IDC_NEW_MESSAGE}) dialog_.Item(id).Hide();
  for (int id : {IDC_CLASS_NUMBER, IDC_CLASS_EDITION, IDC_TAG686, IDC_LOAN_MODE}) dialog_.Item(id).Enable(false);
  dialog_.Item(IDC_LOAN_MODE).SetItems(LoanModeItems());
  dialog_.Item(IDC_LOAN_MODE).SetText(s.loanSelec);
  dialog_.Item(IDC_CLASS_LABEL).SetText(s.ClassLabel());
  dialog_.Item(IDC_NDC_LABEL).SetText(s.niiCNDTag);
  dialog_.Item(IDC_LOAN_LABEL).SetText(s.LoanLabel());
  dialog_.Item(IDC_CLASS_EDITION).SetItems(s.editions);
  dialog_.Item(IDC_CLASS_EDITION).SetText(s.clasVerSE);
  for (int id : {IDC_CLASS_LABEL, IDC_NDC_LABEL, IDC_LOAN_LABEL}) dialog_.Item(id).SetColours(kBarLabelColour);
  dialog_.Item(IDC_NEW_MESSAGE).SetColours(kSignColour);
  dialog_.Item(IDC_TAB).SetSelection(0);
  // The bar of the bibliographic tab as the settings have it.
  ShowBibliographicControls();
  // Applies the checkbox's present state to the tooltips, since no click has happened yet.
  OnTooltipSwitch();
}

// An empty handle is the sign of failure. With a handle, the commands are made ready first; in
// database mode a save file that does not exist then puts them back to the missing-handle state.
void Workspace::TakeNiiHandle() {
  state_.niiHandle = EnsureNiiHandle(dialog_, state_);
  if (state_.niiHandle.empty()) {
    state_.commands.HandleMissing();
    ShowFailure(dialog_, "NII系统认证错误", "MAIN-022");
    dialog_.Item(IDC_PANE_STATE).SetText("系统异常");
    dialog_.Item(IDC_PANE_STATEMENT).SetText("NII系统认证错误!");
    return;
  }
  state_.commands.HandleReady();
  dialog_.Item(IDC_PANE_STATE).SetText("就绪");
  if (state_.saveToDatabase && !fs::Exists(catalog::SavePath(state_.folder.path(), state_.settings.saveDBSsm))) {
    ShowFailure(dialog_, "TERLA Z39.50临时库配置错误", "MAIN-084");
    state_.commands.HandleMissing();
  }
}

void Workspace::Leave() {
  dialog_.SetMenu({});
  dialog_.Item(IDC_TOOLBAR).Hide();
  for (int id = IDC_BIB_FIELDS; id <= IDC_PANE_PROGRESS; ++id) dialog_.Item(id).Hide();
  dialog_.Item(IDC_BACKGROUND).Show();
  // With the set empty, ShowPlaced hides whatever it is asked to show until the next layout fills
  // it again.
  placed_.clear();
  state_.inWorkspace = false;
}

// Asking to show a control the layout did not place hides it: show = true with an id absent from
// placed_ ends as Show(false).
void Workspace::ShowPlaced(int id, bool show) { dialog_.Item(id).Show(show && placed_.count(id) != 0); }

// Class controls depend on clasTagIs and the 686 controls on niiCValid being 1, so calling this
// again restores the bar as configured, whatever the authority tab had hidden.
void Workspace::ShowBibliographicControls() {
  const WorkspaceSettings& s = state_.settings;
  for (int id : {IDC_AUTH_FIELDS, IDC_AUTH_WARNINGS, IDC_AUTHORS}) dialog_.Item(id).Hide();
  for (int id : {IDC_BIB_FIELDS, IDC_BIB_WARNINGS, IDC_HITS, IDC_TOOLTIP_SWITCH, IDC_HIT_COUNT}) ShowPlaced(id, true);
  for (int id : {IDC_CLASS_LABEL, IDC_CLASS_NUMBER, IDC_CLASS_EDITION}) ShowPlaced(id, s.clasTagIs);
  for (int id : {IDC_NDC_LABEL, IDC_TAG686}) ShowPlaced(id, s.niiCValid == 1);
  for (int id : {IDC_LOAN_LABEL, IDC_LOAN_MODE}) ShowPlaced(id, true);
}

void Workspace::ShowAuthorityControls() {
  for (int id : {IDC_AUTH_FIELDS, IDC_AUTH_WARNINGS, IDC_AUTHORS}) ShowPlaced(id, true);
  for (int id : {IDC_BIB_FIELDS, IDC_BIB_WARNINGS, IDC_HITS, IDC_TOOLTIP_SWITCH, IDC_HIT_COUNT, IDC_CLASS_LABEL,
                 IDC_CLASS_NUMBER, IDC_CLASS_EDITION, IDC_NDC_LABEL, IDC_TAG686, IDC_LOAN_LABEL, IDC_LOAN_MODE})
    dialog_.Item(id).Hide();
}

void Workspace::OnTabChanged() {
  // Index 1 is the authority tab; any other selection counts as bibliographic. The authority
  // commands are also told whether a record with rows is there to work on.
  if (dialog_.Item(IDC_TAB).selection() == 1) {
    ShowAuthorityControls();
    state_.commands.ShowAuthorityTab(!records_.auth.rows().empty());
  } else {
    ShowBibliographicControls();
    state_.commands.ShowBibliographicTab();
  }
}

// Also reached by the panes through the requestStarted hook.
void Workspace::DisableWorkCommands() {
  state_.commands.DisableWorkCommands();
  // The tab is set without its notification, the controls by hand.
  dialog_.Item(IDC_TAB).SetSelection(0);
  ShowBibliographicControls();
}

// Replaces the whole content of the first 035, 100 and 801 field. A tag the record lacks is
// skipped, not added, so with no matching field the call changes nothing.
void Workspace::WriteModeFields(const MainState::ModeFields& fields) {
  RecordDocument& bib = records_.bib;
  for (auto [tag, content] : {std::pair{"035", &fields.f035}, {"100", &fields.f100}, {"801", &fields.f801}})
    if (int n = bib.FirstFieldOfTag(tag); n >= 0) bib.SetContent(n, *content);
}

void Workspace::OnOriginalCataloguing() {
  state_.commands.OriginalCataloguing();
  WriteModeFields(state_.originalFields);
}

void Workspace::OnUnionCataloguing() {
  state_.commands.UnionCataloguing();
  WriteModeFields(state_.unionFields);
}

// Success is judged by the handle that can be loaded for today's local date, not by the request
// itself. On success the failure text and the progress pane are cleared too.
void Workspace::OnRefetchNiiHandle() {
  RequestNiiHandle(dialog_, state_);
  state_.niiHandle = LoadNiiHandle(state_.folder.path(), wallclock::LocalTime("%Y%m%d"));
  if (!state_.niiHandle.empty()) {
    state_.commands.HandleReady();
    dialog_.Item(IDC_PANE_STATEMENT).SetText("");
    dialog_.Item(IDC_PANE_STATE).SetText("就绪");
    dialog_.Item(IDC_PANE_PROGRESS).SetText("");
    return;
  }
  state_.commands.HandleMissing();
  ShowFailure(dialog_, "NII系统认证错误", "MAIN-053");
  dialog_.Item(IDC_PANE_STATE).SetText("系统异常");
  dialog_.Item(IDC_PANE_STATEMENT).SetText("NII系统认证错误!");
}

void Workspace::OnLoanModeChange() {
  ui::Control& combo = dialog_.Item(IDC_LOAN_MODE);
  // A negative selection means no item is chosen, so there is no code to take.
  if (combo.selection() < 0) return;
  std::string code = common::GetCharField(combo.SelectedItem(), '_', 1);
  RecordDocument& bib = records_.bib;
  int n = bib.FirstFieldOfTag("920");
  if (n < 0) return;
  // Field numbers and list rows are separate counts, so the field number is translated before
  // scrolling.
  bib.list().EnsureVisible(bib.RowOfField(n));
  std::string content = bib.ContentOf(n);
  size_t z = common::FindAtBoundary(content, "@z");
  // Keeps the two bytes of "@z" and drops what follows, so the new code replaces the old:
  // "@a12@z1" with code 3 becomes "@a12@z3".
  if (z != std::string::npos) content.resize(z + 2);
  bib.SetContent(n, content + code);
}

// Scrolls field 920 into view before a mode is picked, so the user sees the value about to change.
void Workspace::OnLoanModeFocus() {
  int n = records_.bib.FirstFieldOfTag("920");
  if (n >= 0) records_.bib.list().EnsureVisible(records_.bib.RowOfField(n));
}

void Workspace::OnTooltipSwitch() {
  // Find can return null, in which case there are no tips to switch.
  if (ui::Control* tip = dialog_.Find(IDC_MAIN_TOOLTIP)) tip->SetTipsActive(dialog_.IsChecked(IDC_TOOLTIP_SWITCH) != 0);
}

}  // namespace workstation
