/*
 * Keeps an on/off entry for each gated command and changes groups of entries as cataloguing events
 * arrive. A method leaves the commands it does not set as they were, so the result depends on the
 * order of events. SetUserFlags has to come before EnterWithRights, since rights are read from
 * flags_. The bibliographic tab is rebuilt from mode_, so a change that must survive a tab switch
 * has to be written there too. Menu and toolbar show nothing of this until Mirror is called.
 */
#include "workstation/core/command_states.h"

#include "common/user_rows.h"
#include "workstation/core/commands.h"

namespace workstation {

namespace {
// The commands that rights open when the workspace is entered.
struct RightOfCommand {
  int command, position;
};
constexpr RightOfCommand kRights[] = {
    {ID_READ_MESSAGES, common::kRightReadMessages}, {ID_SEND_MESSAGE, common::kRightSendMessages},
    {ID_SENT_MESSAGES, common::kRightSendMessages}, {ID_ADDRESS_BOOK, common::kRightAddressBook},
    {ID_STATISTICS, common::kRightStatistics},      {ID_ACCOUNT, common::kRightAccount},
    {ID_SETTINGS, common::kRightSettings},
};
// Every command that this class ever sets is listed here. One that is not, such as ID_MANUAL, gets
// no entry, so Mirror leaves its menu item and button alone.
constexpr int kGated[] = {ID_REFETCH_HANDLE, ID_SEARCH_NII,    ID_ORIGINAL,     ID_UNION,        ID_SUBMIT_HOLDINGS,
                          ID_SAVE_BIB,       ID_SAVE_AUTH,     ID_READ_MESSAGES, ID_SEND_MESSAGE, ID_SENT_MESSAGES,
                          ID_ADDRESS_BOOK,   ID_STATISTICS,    ID_ACCOUNT,      ID_SETTINGS};
}  // namespace

bool CommandStates::Right(int position) const { return common::HasRight(flags_, position); }

// A command without an entry answers false, and the lookup does not add one.
bool CommandStates::Enabled(int command) const {
  auto it = enabled_.find(command);
  return it != enabled_.end() && it->second;
}

void CommandStates::EnterWithRights() {
  for (int command : kGated) Set(command, false);
  for (const RightOfCommand& r : kRights) Set(r.command, Right(r.position));
}

void CommandStates::HandleReady() {
  Set(ID_REFETCH_HANDLE, Right(common::kRightSearch));
  Set(ID_SEARCH_NII, Right(common::kRightSearch));
}

void CommandStates::HandleMissing() { Set(ID_SEARCH_NII, false); }

// SetWhenRight only opens and never closes: a user without the submit right keeps the earlier
// state, which EnterWithRights made false. The search pair is likewise left alone without the
// search right.
void CommandStates::ResetCommandStates() {
  if (Right(common::kRightSearch)) {
    Set(ID_REFETCH_HANDLE, true);
    Set(ID_SEARCH_NII, true);
  }
  mode_ = "YNYN";
  Set(ID_ORIGINAL, true);
  Set(ID_UNION, false);
  SetWhenRight(ID_SUBMIT_HOLDINGS, common::kRightSubmitHoldings);
  Set(ID_SAVE_BIB, false);
  Set(ID_SAVE_AUTH, false);
  RestoreMessageCommands();
}

// mode_ is not touched, so the cataloguing mode outlasts the request.
void CommandStates::DisableWorkCommands() {
  for (int command : {ID_SEARCH_NII, ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH,
                      ID_READ_MESSAGES, ID_SEND_MESSAGE})
    Set(command, false);
}

void CommandStates::OriginalCataloguing() {
  // The letters must agree with the four settings below, because ShowBibliographicTab replays
  // them: original closed, union open, submit closed, save open.
  mode_ = "NYNY";
  Set(ID_ORIGINAL, false);
  Set(ID_UNION, true);
  Set(ID_SUBMIT_HOLDINGS, false);
  SetWhenRight(ID_SAVE_BIB, common::kRightSaveBibliographic);
}

void CommandStates::UnionCataloguing() {
  mode_ = "YNYN";
  Set(ID_ORIGINAL, true);
  Set(ID_UNION, false);
  SetWhenRight(ID_SUBMIT_HOLDINGS, common::kRightSubmitHoldings);
  Set(ID_SAVE_BIB, false);
}

void CommandStates::HoldingsAccepted() {
  // Must come first: it sets mode_ back to "YNYN" and may open the submit command, both of which
  // are overruled below.
  ResetCommandStates();
  // The letters follow the commands, so a tab switch keeps "保存书目" open.
  mode_ = "YNNY";
  Set(ID_SUBMIT_HOLDINGS, false);
  SetWhenRight(ID_SAVE_BIB, common::kRightSaveBibliographic);
}

void CommandStates::HoldingsRefused() { ResetCommandStates(); }

void CommandStates::BibliographicSaved() {
  Set(ID_SAVE_BIB, false);
  // A tab switch must not open the save again for the saved record.
  mode_[3] = 'N';
}

void CommandStates::SearchFoundNothing() {
  for (int command : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH}) Set(command, false);
  Set(ID_SEARCH_NII, Right(common::kRightSearch));
  RestoreMessageCommands();
}

void CommandStates::RestoreMessageCommands() {
  Set(ID_READ_MESSAGES, Right(common::kRightReadMessages));
  Set(ID_SEND_MESSAGE, Right(common::kRightSendMessages));
  Set(ID_SENT_MESSAGES, Right(common::kRightSendMessages));
}

void CommandStates::ShowBibliographicTab() {
  Set(ID_ORIGINAL, mode_[0] == 'Y');
  Set(ID_UNION, mode_[1] == 'Y');
  // A letter Y is not enough for submit and save: the user's right is asked again. N closes the
  // command whatever the rights.
  if (mode_[2] != 'Y') Set(ID_SUBMIT_HOLDINGS, false);
  else SetWhenRight(ID_SUBMIT_HOLDINGS, common::kRightSubmitHoldings);
  if (mode_[3] != 'Y') Set(ID_SAVE_BIB, false);
  else SetWhenRight(ID_SAVE_BIB, common::kRightSaveBibliographic);
  Set(ID_SAVE_AUTH, false);
}

// Leaves mode_ alone, so returning to the bibliographic tab can restore its commands.
void CommandStates::ShowAuthorityTab(bool authorityHasRows) {
  for (int command : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB}) Set(command, false);
  if (authorityHasRows) SetWhenRight(ID_SAVE_AUTH, common::kRightSaveAuthority);
}

// Without a toolbar only the menu is updated. Commands with no button, such as ID_REFETCH_HANDLE,
// also change in the menu alone.
void CommandStates::Mirror(ui::Dialog& dialog, int toolbarId) const {
  ui::Control* toolbar = dialog.Find(toolbarId);
  for (const auto& [command, on] : enabled_) {
    dialog.EnableMenuItem(command, on);
    int button = ToolButtonOf(command);
    if (toolbar && button != kNoButton) toolbar->EnableButton(button, on);
  }
}

}  // namespace workstation
