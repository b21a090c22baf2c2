// The workspace's commands at run time: which are open, with the
// cataloguing mode string (four letters Y or N for "原始编目", "联合编目",
// "提交馆藏（NII）" and "保存书目": "YNYN" union cataloguing, "NYNY"
// original, "NNNN" while no record is loaded), and each command's handler.
// Every change of state goes through here and is told to the listener once
// it is complete (the workspace mirrors it into the menu and the toolbar,
// workspace/command_mirror.h); no UI here, so the core stays without it;
// Run is the one dispatch, and it refuses a command whose state is grey.
// The commands' captions, buttons and rights are in commands.h.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace workstation {

class CommandStates {
 public:
  void SetUserFlags(std::string flags) { flags_ = std::move(flags); }
  const std::string& mode() const { return mode_; }
  bool Enabled(int command) const;

  // The command's handler, given by the pane or command that runs it.
  void Handle(int command, std::function<void()> handler);
  // Runs the command of a menu id or of its tool button, unless it has a
  // state and that state is grey.
  void Run(int idOrButton) const;
  // Told after every change of the states (not of the mode alone).
  void OnChange(std::function<void()> listener) { changed_ = std::move(listener); }
  // The handlers and the listener go with the parts that gave them.
  void Forget();

  // Entering the workspace: every command grey, then those of the user's
  // rights open (search and the handle command wait for a handle).
  void EnterWithRights();
  // The day's NII session handle is there, or not.
  void HandleReady();
  void HandleMissing();

  void ResetCommandStates();     // a record was loaded
  // The bibliographic list was emptied: a tab switch must open none of the
  // four record commands until the next record is loaded.
  void RecordCleared() { mode_ = kNoRecordMode; }
  void DisableWorkCommands();    // an NII request starts
  void OriginalCataloguing();
  void UnionCataloguing();
  void HoldingsAccepted();       // accepted, or already there
  void HoldingsRefused();
  void BibliographicSaved();
  void SearchFoundNothing();
  // The message commands back to rights 7 and 8, however a request ended.
  void RestoreMessageCommands();
  void ShowBibliographicTab();
  void ShowAuthorityTab(bool authorityHasRows);

  // Each command that has a state, with that state.
  const std::map<int, bool>& States() const { return enabled_; }

 private:
  // Held for the length of a public change: the listener hears of it once,
  // after the outermost (a change may make others).
  class Change {
   public:
    explicit Change(CommandStates& states) : states_(states) { ++states_.changing_; }
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    CommandStates& states_;
  };

  bool Right(int position) const;
  void Set(int command, bool on) { enabled_[command] = on; }
  void SetWhenRight(int command, int position) {
    if (Right(position)) Set(command, true);
  }

  std::string flags_;
  static constexpr const char* kNoRecordMode = "NNNN";
  std::string mode_ = kNoRecordMode;
  std::map<int, bool> enabled_;
  std::map<int, std::function<void()>> handlers_;
  std::function<void()> changed_;
  int changing_ = 0;
};

}  // namespace workstation
