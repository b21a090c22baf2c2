// The cataloguing workspace: entered once the start-up work is done. Its
// panes and commands bind their own handlers on the main dialog; they never
// call each other, the workspace mediates between them.
#pragma once

#include <memory>
#include <set>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/record_document.h"

namespace workstation {

class ClassBar;
class FieldEditing;
class Holdings;
class PluginCommands;
class Saving;
class SearchPane;

class Workspace {
 public:
  Workspace(ui::Dialog& dialog, MainState& state);
  ~Workspace();

  enum class Entered { Yes, BackToLogin };
  // Reads the settings, lays the window out, adds toolbar and menu, opens
  // the commands of the user's rights, shows the notices and the message
  // sign, and makes sure of the day's NII session handle.
  Entered Enter();
  // Undoes the entry: back to the login screen's window with no toolbar,
  // menu or workspace control.
  void Leave();

  RecordDocuments& records() { return records_; }

  // Before every NII request: the work commands off, the bibliographic tab.
  void DisableWorkCommands();

 private:
  // Steps of Enter; false when the set-up ends there.
  void LoadSettings();
  bool LayOut();
  void SetUpMenu();
  void SetUpControls();
  void TakeNiiHandle();

  void OnTabChanged();
  void ShowBibliographicControls();
  void ShowAuthorityControls();
  void ShowPlaced(int id, bool show);
  void OnOriginalCataloguing();
  void OnUnionCataloguing();
  void WriteModeFields(const MainState::ModeFields& fields);
  void OnRefetchNiiHandle();
  void OnLoanModeChange();
  void OnLoanModeFocus();
  void OnTooltipSwitch();

  ui::Dialog& dialog_;
  MainState& state_;
  RecordDocuments records_;   // the records the two lists show
  std::unique_ptr<PluginCommands> pluginCommands_;
  std::unique_ptr<SearchPane> search_;
  std::unique_ptr<ClassBar> classBar_;
  std::unique_ptr<FieldEditing> fieldEditing_;
  std::unique_ptr<Holdings> holdings_;
  std::unique_ptr<Saving> saving_;
  std::set<int> placed_;   // controls the layout placed
};

}  // namespace workstation
