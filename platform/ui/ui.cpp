#include "platform/ui/ui.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace ui {

namespace {
std::atomic<Backend*> g_backend{nullptr};
std::vector<Dialog*> g_stack;
// The UI thread, once known; no thread's id until then. Read on every
// modal run and post, so an atomic word rather than a lock.
std::atomic<std::thread::id> g_uiThread{};
}  // namespace

Backend& CurrentBackend() {
  Backend* b = g_backend.load();
  return b ? *b : HeadlessBackend();
}

namespace {
// Guards the change of backend against a worker that reports its end to the
// backend it started under.
std::mutex g_installMutex;
}  // namespace

void InstallBackend(Backend* backend) {
  std::lock_guard<std::mutex> lock(g_installMutex);
  g_backend.store(backend);
  MarkUiThread();
}

void MarkUiThread() {
  // The first thread to mark it keeps it.
  std::thread::id none;
  g_uiThread.compare_exchange_strong(none, std::this_thread::get_id());
}

bool OnUiThread() {
  const std::thread::id ui = g_uiThread.load();
  return ui == std::thread::id() || ui == std::this_thread::get_id();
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
  Backend* backend = &CurrentBackend();
  backend->WorkerStarted();
  std::thread([backend, body = std::move(body)] {
    body();
    // The backend may have been replaced (and freed) while the body ran.
    std::lock_guard<std::mutex> lock(g_installMutex);
    if (backend == &CurrentBackend()) backend->WorkerEnded();
  }).detach();
}

void StartWorker(std::function<void()> body, std::function<void()> then) {
  Backend* backend = &CurrentBackend();
  backend->WorkerStarted();
  std::thread([backend, body = std::move(body), then = std::move(then)]() mutable {
    body();
    body = nullptr;
    // The thread's last act: nothing of it runs after the owner hears of its
    // end, so an owner that waits for then may let the process go.
    std::lock_guard<std::mutex> lock(g_installMutex);
    if (backend == &CurrentBackend()) {
      backend->Post(std::move(then));
      backend->WorkerEnded();
    }
  }).detach();
}

void StartWorker(std::function<void()> body, Dialog& window, unsigned msg, uintptr_t wParam, intptr_t lParam) {
  Backend* backend = &CurrentBackend();
  backend->WorkerStarted();
  Dialog* target = &window;
  std::thread([backend, body = std::move(body), target, msg, wParam, lParam]() mutable {
    body();
    body = nullptr;   // the caller's captures go while its code is still loaded
    SendToUi(*target, msg, wParam, lParam);
    std::lock_guard<std::mutex> lock(g_installMutex);
    if (backend == &CurrentBackend()) backend->WorkerEnded();
  }).detach();
}

Rect WorkArea() { return CurrentBackend().WorkArea(); }
Point CursorPosition(const Dialog& dialog) { return CurrentBackend().CursorPosition(dialog); }
Size MeasureText(const Font& font, const std::string& text) { return CurrentBackend().MeasureText(font, text); }

void FlushPending() { CurrentBackend().Flush(); }

}  // namespace ui
