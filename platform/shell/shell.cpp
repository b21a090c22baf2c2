#include "platform/shell/shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/fs/disk_names.h"

extern char** environ;

namespace shell {

namespace {
// The pointers lead into texts, so the vector and its strings must stay alive and unchanged until
// the spawn is done. The closing null marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    std::string key = entry.substr(0, entry.find('='));
    // An inherited variable that extra also names is left out, so each such name appears once,
    // with the caller's value.
    if (extra.count(key) == 0) env.push_back(entry);
  }
  for (const auto& [k, v] : extra) env.push_back(k + "=" + v);
  return env;
}

bool Spawn(const std::string& program, std::vector<std::string> argv,
           const std::map<std::string, std::string>& extra, bool searchPath, pid_t* pidOut) {
  std::vector<std::string> env = Environment(extra);
  auto argp = Pointers(argv);
  auto envp = Pointers(env);
  pid_t pid = 0;
  int rc = searchPath ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argp.data(), envp.data())
                      : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argp.data(), envp.data());
  if (rc != 0) {
    errno = rc;
    return false;
  }
  if (pidOut) *pidOut = pid;
  return true;
}
}  // namespace

namespace {
std::function<int(const std::string&)> g_opener;
}

void SetDocumentOpener(std::function<int(const std::string&)> opener) { g_opener = std::move(opener); }

namespace {
// Waits for the child on a thread of its own, so it never stays a zombie and
// nobody else waits for it.
void ReapLater(pid_t pid) {
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: reaped now if it has ended, else left to the
    // host's SIGCHLD handling.
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
  }
}
}  // namespace

int OpenDocument(const std::string& target) {
  if (g_opener) return g_opener(target);
  struct stat st;
  bool isAddress = target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0;
  const std::string onDisk = fs::ToDisk(target);
  if (!isAddress && ::stat(onDisk.c_str(), &st) != 0) return 2;
  pid_t pid = 0;
  if (!Spawn("xdg-open", {"xdg-open", onDisk}, {}, true, &pid)) return errno == ENOMEM || errno == EAGAIN ? 8 : 31;
  // Not waited for: where the opener runs the viewer itself, it returns only
  // when the viewer closes.
  ReapLater(pid);
  return 42;
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& extraEnvironment) {
  // The command line is the system's text, as file names are: the started
  // program takes its arguments back into GBK.
  std::vector<std::string> argv;
  for (const std::string& a : arguments) argv.push_back(fs::ToDisk(a));
  if (argv.empty()) argv.push_back(fs::ToDisk(program));
  pid_t pid = 0;
  if (!Spawn(fs::ToDisk(program), argv, extraEnvironment, false, &pid)) return false;
  // Not waited for: the started program outlives this one. A SIGCHLD
  // disposition of the host reaps it; nothing here blocks on it.
  return true;
}

}  // namespace shell
