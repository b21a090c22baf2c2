// The main program's one dialog, a shell: it keeps the one control table in
// creation order, routes messages to its parts (the login screen, the
// start-up update, the workspace) and owns the state they share.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/core/start_options.h"

namespace workstation {

// The hit list's style: it takes several rows, and a click fetches each
// selected one.
inline constexpr uint32_t kHitListStyle = ui::kFullRowSelect | ui::kGridLines;

class LoginScreen;
class StartupWorker;
class Workspace;
struct RecordDocuments;

class CMainDialog : public ui::Dialog {
 public:
  explicit CMainDialog(StartOptions start);
  ~CMainDialog() override;

  // The product caption: the fixed caption of the dialog.
  static const char* ProductCaption();

  // Read-only view of the program's state.
  const MainState& state() const { return state_; }
  // The records the two record lists show.
  RecordDocuments& records();

 protected:
  bool OnInitDialog() override;
  void OnTimer(int id) override;
  bool PreTranslateMessage(const ui::Message& message) override;

 private:
  // The control table in creation order (tab order, groups and the default
  // button follow it).
  void AddControls();
  void SetUpLists();
  intptr_t OnHostNotify(uintptr_t wParam, intptr_t lParam);
  void OnStartupDone();
  void OnExit();
  void OnAboutBox();

  StartOptions start_;
  MainState state_;
  // Parts; the worker goes first, so its thread never outlives the others.
  std::unique_ptr<LoginScreen> login_;
  std::unique_ptr<Workspace> workspace_;
  std::unique_ptr<StartupWorker> startup_;
};

}  // namespace workstation
