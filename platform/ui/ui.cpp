#include "platform/ui/ui.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <atomic>
#include <mutex>
#include <thread>

namespace ui {

namespace {
std::atomic<Backend*> g_backend{nullptr};
std::vector<Dialog*> g_stack;
std::atomic<bool> g_uiThreadKnown{false};
std::thread::id g_uiThread;
std::mutex g_uiThreadMutex;
}  // namespace

Backend& CurrentBackend() {
  Backend* b = g_backend.load();
  return b ? *b : HeadlessBackend();
}

void InstallBackend(Backend* backend) {
  g_backend.store(backend);
  MarkUiThread();
}

void MarkUiThread() {
  std::lock_guard<std::mutex> lock(g_uiThreadMutex);
  if (!g_uiThreadKnown) {
    g_uiThread = std::this_thread::get_id();
    g_uiThreadKnown = true;
  }
}

bool OnUiThread() {
  std::lock_guard<std::mutex> lock(g_uiThreadMutex);
  return !g_uiThreadKnown || g_uiThread == std::this_thread::get_id();
}

void PushModal(Dialog* dialog) {
  MarkUiThread();
  g_stack.push_back(dialog);
}

void PopModal(Dialog* dialog) {
  auto it = std::find(g_stack.begin(), g_stack.end(), dialog);
  if (it != g_stack.end()) g_stack.erase(it);
}

const std::vector<Dialog*>& ModalStack() { return g_stack; }

int MessageBox(Dialog* owner, const std::string& text, const std::string& title, unsigned style) {
  if (!OnUiThread()) {
    // From a worker: the box belongs to the UI thread, owned by the top window.
    int answer = 0;
    CurrentBackend().RunOnUiThread([&] { answer = MessageBox(nullptr, text, title, style); });
    return answer;
  }
  if (owner == nullptr && !g_stack.empty()) owner = g_stack.back();
  return CurrentBackend().ShowMessageBox(owner, text, title, style);
}

namespace {
class DetachedPeer : public WindowPeer {
 public:
  using Clock = std::chrono::steady_clock;
  std::map<int, std::pair<int, Clock::time_point>> timers;   // id -> period, due
  void WindowChanged(Dialog&, Aspect) override {}
  void ControlAdded(Dialog&, Control&) override {}
  void FocusChanged(Dialog&, int) override {}
  void ModalEnded(Dialog&, int) override {}
  void TimerChanged(Dialog&, int id, int ms) override {
    if (ms == 0) timers.erase(id);
    else timers[id] = {ms, Clock::now() + std::chrono::milliseconds(ms)};
  }
};
}  // namespace

int RunDetachedLoop(Dialog& dialog) {
  DetachedPeer peer;
  for (auto& [id, ms] : dialog.timers()) peer.TimerChanged(dialog, id, ms);
  dialog.AttachPeer(&peer);
  dialog.SetRunning(true, nullptr);
  if (!dialog.ended()) dialog.InitDialog();
  while (!dialog.ended()) {
    if (peer.timers.empty()) {
      std::fprintf(stderr, "UI layer: %s has nothing left to do on its worker thread\n",
                   dialog.className().c_str());
      dialog.EndDialog(kModalFailed);
      break;
    }
    auto next = peer.timers.begin();
    for (auto it = peer.timers.begin(); it != peer.timers.end(); ++it)
      if (it->second.second < next->second.second) next = it;
    int id = next->first;
    std::this_thread::sleep_until(next->second.second);
    next->second.second = DetachedPeer::Clock::now() + std::chrono::milliseconds(next->second.first);
    dialog.FireTimer(id);
  }
  dialog.SetRunning(false, nullptr);
  dialog.AttachPeer(nullptr);
  return dialog.endCode();
}

void RunOnUi(std::function<void()> fn) {
  if (OnUiThread()) {
    fn();
    return;
  }
  CurrentBackend().RunOnUiThread(std::move(fn));
}

intptr_t SendToUi(Dialog& window, unsigned msg, uintptr_t wParam, intptr_t lParam) {
  intptr_t result = 0;
  RunOnUi([&] { result = window.SendMessage(msg, wParam, lParam); });
  return result;
}

void StartWorker(std::function<void()> body) {
  Backend& backend = CurrentBackend();
  backend.WorkerStarted();
  std::thread([&backend, body = std::move(body)] {
    body();
    backend.WorkerEnded();
  }).detach();
}

Rect WorkArea() { return CurrentBackend().WorkArea(); }

void FlushPending() { CurrentBackend().Flush(); }

}  // namespace ui
