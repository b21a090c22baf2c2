/*
 * Counts failed toolkit assertions, prints each to stderr and hands the text to one optional
 * observer, in place of the toolkit's default handling.
 */
#include <wx/app.h>
#include <wx/debug.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/ui/wx/install.h"

namespace ui::wx_backend {
namespace {

std::atomic<int> g_asserts{0};
std::mutex g_mutex;
std::function<void(const std::string&)> g_onAssert;

void LogAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
               const wxString& msg) {
  ++g_asserts;
  std::string text = std::string("toolkit assertion ") + cond.utf8_string() + " failed in " +
                     func.utf8_string() + " (" + file.utf8_string() + ":" + std::to_string(line) +
                     ")";
  if (!msg.empty()) text += ": " + msg.utf8_string();
  std::fprintf(stderr, "%s\n", text.c_str());
  std::function<void(const std::string&)> observer;
  {
    // Copied under the lock but called after its release, so an observer that asserts again or
    // installs another one does not deadlock.
    std::lock_guard<std::mutex> lock(g_mutex);
    observer = g_onAssert;
  }
  if (observer) observer(text);
}

}  // namespace

void InstallAssertHandler(std::function<void(const std::string&)> onAssert) {
  // An empty callback leaves an observer set earlier in place.
  if (onAssert) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_onAssert = std::move(onAssert);
  }
  wxSetAssertHandler(LogAssert);
}

int AssertCount() { return g_asserts.load(); }

}  // namespace ui::wx_backend
