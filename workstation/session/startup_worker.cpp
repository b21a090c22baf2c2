// The start-up update's thread and the login screen's progress display.
#include "workstation/session/startup_worker.h"

#include <atomic>

#include "common/contracts/host_notify.h"
#include "workstation/core/main_ids.h"
#include "workstation/session/startup_update.h"

namespace workstation {

// Between the UI thread and the worker. running and cancelled change on the
// UI thread only, so a call the worker runs there sees them settled.
struct StartupWorker::Shared {
  std::atomic<bool> running{false};
  std::atomic<bool> cancelled{false};
  ui::Dialog* waiter = nullptr;   // the wait loop of a going worker's owner
};

namespace {

// Never shown: its loop runs while the owner waits for the worker's end.
class CWorkerWaitDialog : public ui::Dialog {
 public:
  CWorkerWaitDialog() : ui::Dialog("CWorkerWaitDialog", "", ui::Rect{}) { SetNeverShown(true); }
};

// The login screen's progress display, touched on the UI thread only and
// not at all once the owner is going.
class LoginScreenView : public StartupView {
 public:
  LoginScreenView(ui::Dialog& d, std::shared_ptr<StartupWorker::Shared> shared) : d_(d), shared_(std::move(shared)) {}
  void ShowProgress() override {
    OnUi([this] {
      for (int id : {IDC_FILENAME, IDC_PIECES, IDC_FILES}) d_.Item(id).Show();
    });
  }
  void SetFileName(const std::string& name) override {
    OnUi([&] { d_.Item(IDC_FILENAME).SetText(name); });
  }
  void SetFiles(int min, int max, int pos) override { Bar(IDC_FILES, min, max, pos); }
  void SetPieces(int min, int max, int pos) override { Bar(IDC_PIECES, min, max, pos); }
  void Warn(const std::string& text, const std::string& title) override {
    OnUi([&] { ui::MessageBox(nullptr, text, title, ui::MB_ICONWARNING); });
  }
  // The phase is handed to the window after the thread's last call, as a
  // posted notification: what the window then does (the workspace's own
  // requests and dialogs) runs once the worker is out of the way.
  void Finished(int phase) override { phase_ = phase; }
  int phase() const { return phase_; }
  bool Cancelled() const override { return shared_->cancelled.load(); }

 private:
  void OnUi(const std::function<void()>& fn) {
    if (Cancelled()) return;
    ui::RunOnUi([&] {
      if (!shared_->cancelled.load()) fn();
    });
  }
  void Bar(int id, int min, int max, int pos) {
    OnUi([&] {
      d_.Item(id).SetRange(min, max);
      d_.Item(id).SetPosition(pos);
    });
  }
  ui::Dialog& d_;
  std::shared_ptr<StartupWorker::Shared> shared_;
  int phase_ = contracts::PHASE_WORK_ENDED;
};

}  // namespace

StartupWorker::StartupWorker(ui::Dialog& window, const MainState& state)
    : window_(window), state_(state), shared_(std::make_shared<Shared>()) {}

bool StartupWorker::running() const { return shared_->running.load(); }

void StartupWorker::Start() {
  if (running()) return;
  shared_->running = true;
  shared_->cancelled = false;
  std::string appDir = state_.folder.path();
  common::ServerConfig servers = state_.servers;
  ui::Dialog* window = &window_;
  std::shared_ptr<Shared> shared = shared_;
  auto phase = std::make_shared<int>(contracts::PHASE_WORK_ENDED);
  ui::StartWorker(
      [appDir, servers, window, shared, phase] {
        LoginScreenView view(*window, shared);
        RunStartupUpdate(appDir, servers, view);
        *phase = view.phase();
      },
      // On the UI thread once the thread is done with everything: the owner
      // learns of the end inside its loop.
      [shared, window, phase] {
        shared->running = false;
        if (shared->waiter) shared->waiter->EndDialog(ui::IDOK);
        else if (!shared->cancelled) window->PostMessage(ui::WM_HOST_NOTIFY, contracts::HN_PHASE, *phase);
      });
}

StartupWorker::~StartupWorker() {
  if (!running()) return;
  shared_->cancelled = true;
  CWorkerWaitDialog wait;
  shared_->waiter = &wait;
  wait.DoModal();
  shared_->waiter = nullptr;
}

}  // namespace workstation
