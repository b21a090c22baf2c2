/*
 * Holds the open or grey state of the gated commands and runs their handlers. Each workspace
 * event, such as a loaded record or an accepted holding, has a method that writes states through
 * Set and, in some cases, the four mode letters. ShowBibliographicTab later rebuilds the record
 * commands from those letters, so a lasting change must keep letters and states in step.
 * SetWhenRight can only open: without the right the old state stays, so a command that must be
 * grey needs an explicit Set to false.
 */
#include "workstation/core/command_states.h"

#include "common/user_rows.h"
#include "workstation/core/commands.h"

namespace workstation {

bool CommandStates::Right(int position) const { return common::HasRight(flags_, position); }

// A command whose state was never set counts as grey.
bool CommandStates::Enabled(int command) const {
  auto it = enabled_.find(command);
  return it != enabled_.end() && it->second;
}

void CommandStates::Handle(int command, std::function<void()> handler) { handlers_[command] = std::move(handler); }

void CommandStates::Run(int idOrButton) const {
  const CommandEntry* entry = FindCommand(idOrButton);
  // Menu ids are tried before button ids: 32003 is no menu id, so it becomes 32203,
  // ID_SUBMIT_HOLDINGS. An id that is neither turns into 0, for which FindCommand gives nullptr.
  if (!entry) entry = FindCommand(CommandOfButton(idOrButton));
  if (!entry || (entry->gated && !Enabled(entry->id))) return;
  auto it = handlers_.find(entry->id);
  if (it == handlers_.end() || !it->second) return;
  std::function<void()> handler = it->second;   // a handler may give handlers
  handler();
}

// States and mode letters stay; only the callbacks go.
void CommandStates::Forget() {
  handlers_.clear();
  changed_ = nullptr;
}

// HoldingsAccepted holds one Change, ResetCommandStates a second and RestoreMessageCommands a
// third; only the step from 1 to 0 calls the listener. A change made by the listener itself would
// start from 0 and call it again, so it should only read states.
CommandStates::Change::~Change() {
  if (--states_.changing_ == 0 && states_.changed_) states_.changed_();
}

void CommandStates::EnterWithRights() {
  Change change(*this);
  // Grey, but what the user's rights open; the rest waits for the handle
  // and a record.
  for (const MenuPopup& popup : WorkspaceMenu())
    for (const CommandEntry& e : popup.entries)
      if (e.gated) Set(e.id, e.right != kNoRight && Right(e.right));
}

void CommandStates::HandleReady() {
  Change change(*this);
  Set(ID_REFETCH_HANDLE, Right(common::kRightSearch));
  Set(ID_SEARCH_NII, Right(common::kRightSearch));
}

// ID_REFETCH_HANDLE keeps its state here.
void CommandStates::HandleMissing() {
  Change change(*this);
  Set(ID_SEARCH_NII, false);
}

void CommandStates::ResetCommandStates() {
  Change change(*this);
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

// Leaves mode_ alone, so the letters outlast the request.
void CommandStates::DisableWorkCommands() {
  Change change(*this);
  for (int command : {ID_SEARCH_NII, ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH,
                      ID_READ_MESSAGES, ID_SEND_MESSAGE})
    Set(command, false);
}

void CommandStates::OriginalCataloguing() {
  Change change(*this);
  mode_ = "NYNY";
  Set(ID_ORIGINAL, false);
  Set(ID_UNION, true);
  Set(ID_SUBMIT_HOLDINGS, false);
  SetWhenRight(ID_SAVE_BIB, common::kRightSaveBibliographic);
}

void CommandStates::UnionCataloguing() {
  Change change(*this);
  mode_ = "YNYN";
  Set(ID_ORIGINAL, true);
  Set(ID_UNION, false);
  SetWhenRight(ID_SUBMIT_HOLDINGS, common::kRightSubmitHoldings);
  Set(ID_SAVE_BIB, false);
}

void CommandStates::HoldingsAccepted() {
  Change change(*this);
  // Must come first: it writes "YNYN" and may open the holdings command, and the lines below
  // override both.
  ResetCommandStates();
  // The letters follow the commands, so a tab switch keeps "保存书目" open.
  mode_ = "YNNY";
  Set(ID_SUBMIT_HOLDINGS, false);
  SetWhenRight(ID_SAVE_BIB, common::kRightSaveBibliographic);
}

void CommandStates::HoldingsRefused() {
  Change change(*this);
  ResetCommandStates();
}

void CommandStates::BibliographicSaved() {
  Change change(*this);
  Set(ID_SAVE_BIB, false);
  // A tab switch must not open the save again for the saved record.
  mode_[3] = 'N';
}

void CommandStates::SearchFoundNothing() {
  Change change(*this);
  for (int command : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB, ID_SAVE_AUTH}) Set(command, false);
  Set(ID_SEARCH_NII, Right(common::kRightSearch));
  RestoreMessageCommands();
}

void CommandStates::RestoreMessageCommands() {
  Change change(*this);
  Set(ID_READ_MESSAGES, Right(common::kRightReadMessages));
  Set(ID_SEND_MESSAGE, Right(common::kRightSendMessages));
  Set(ID_SENT_MESSAGES, Right(common::kRightSendMessages));
}

// With "YNNY" this opens ID_ORIGINAL, greys ID_UNION and ID_SUBMIT_HOLDINGS, and opens ID_SAVE_BIB
// if the user has the right.
void CommandStates::ShowBibliographicTab() {
  Change change(*this);
  Set(ID_ORIGINAL, mode_[0] == 'Y');
  Set(ID_UNION, mode_[1] == 'Y');
  if (mode_[2] != 'Y') Set(ID_SUBMIT_HOLDINGS, false);
  else SetWhenRight(ID_SUBMIT_HOLDINGS, common::kRightSubmitHoldings);
  if (mode_[3] != 'Y') Set(ID_SAVE_BIB, false);
  else SetWhenRight(ID_SAVE_BIB, common::kRightSaveBibliographic);
  Set(ID_SAVE_AUTH, false);
}

// mode_ is not touched, so going back to the bibliographic tab restores its commands. Without rows
// ID_SAVE_AUTH keeps its state.
void CommandStates::ShowAuthorityTab(bool authorityHasRows) {
  Change change(*this);
  for (int command : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB}) Set(command, false);
  if (authorityHasRows) SetWhenRight(ID_SAVE_AUTH, common::kRightSaveAuthority);
}

}  // namespace workstation
