// Hidden dialogs of worker threads: a loop of timers and posted calls on the
// worker itself. Windows gives every thread its own message loop; a toolkit
// has one, on the UI thread, so a worker gets this small one, whichever
// backend is current.
// <chrono> itself is not included (its C++20 unit suffixes have no GBK
// form); <condition_variable> brings the clocks.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

#include "platform/ui/backend.h"

namespace ui {
namespace {

using Clock = std::chrono::steady_clock;

class ThreadLoop : public WindowPeer {
 public:
  explicit ThreadLoop(Dialog& dialog) : dialog_(dialog) {}

  void Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
    cv_.notify_all();
  }

  void Run() {
    while (!dialog_.ended()) {
      std::function<void()> fn;
      int timerId = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
          if (next == timers_.end() || it->second.due < next->second.due) next = it;
        if (queue_.empty()) {
          if (next == timers_.end()) {
            // No timer and nothing posted: nothing can move this dialog any
            // more. It fails instead of waiting for ever.
            lock.unlock();
            std::fprintf(stderr, "UI layer: %s has nothing left to do on its worker thread\n",
                         dialog_.className().c_str());
            dialog_.EndDialog(kModalFailed);
            return;
          } else if (Clock::now() < next->second.due) {
            cv_.wait_until(lock, next->second.due);
          }
        }
        if (!queue_.empty()) {
          fn = std::move(queue_.front());
          queue_.pop_front();
        } else if (next != timers_.end() && Clock::now() >= next->second.due) {
          timerId = next->first;
          next->second.due = Clock::now() + next->second.period;
        }
      }
      if (fn) fn();
      else if (timerId != 0) dialog_.FireTimer(timerId);
    }
  }

  void TimerChanged(Dialog&, int id, int ms) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ms == 0) timers_.erase(id);
    else timers_[id] = Timer{std::chrono::milliseconds(ms), Clock::now() + std::chrono::milliseconds(ms)};
  }
  void ModalEnded(Dialog&, int) override { cv_.notify_all(); }
  void WindowChanged(Dialog&, Aspect) override {}
  void ControlAdded(Dialog&, Control&) override {}
  void FocusChanged(Dialog&, int) override {}

 private:
  struct Timer {
    Clock::duration period;
    Clock::time_point due;
  };
  Dialog& dialog_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> queue_;
  std::map<int, Timer> timers_;
};

thread_local ThreadLoop* t_loop = nullptr;

}  // namespace

int RunDetachedLoop(Dialog& dialog) {
  ThreadLoop loop(dialog);
  ThreadLoop* outer = t_loop;
  t_loop = &loop;
  for (auto& [id, ms] : dialog.timers()) loop.TimerChanged(dialog, id, ms);
  dialog.AttachPeer(&loop);
  // Not on the modal stack: that belongs to the UI thread.
  dialog.SetRunning(true, nullptr);
  if (!dialog.ended()) dialog.InitDialog();
  loop.Run();
  dialog.SetRunning(false, nullptr);
  dialog.AttachPeer(nullptr);
  t_loop = outer;
  return dialog.endCode();
}

bool PostToThisThreadLoop(std::function<void()>& fn) {
  if (t_loop == nullptr) return false;
  t_loop->Post(std::move(fn));
  return true;
}

}  // namespace ui
