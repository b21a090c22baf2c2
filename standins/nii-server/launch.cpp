#include "standins/nii-server/launch.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>


extern char** environ;

namespace niistandin {

namespace {

// (<chrono> cannot be compiled with the GBK execution character set.)
bool WaitEnd(int pid, int ms, int* status) {
  for (int waited = 0;; waited += 5) {
    int rc = ::waitpid(pid, status, WNOHANG);
    if (rc == pid) return true;
    if (rc < 0 || waited >= ms) return false;
    ::usleep(5000);
  }
}

}  // namespace

std::string NiiServerProgram() { return NII_SERVER_PROGRAM; }
std::string FixtureCatalogue() { return NII_FIXTURE_CATALOGUE; }

std::unique_ptr<NiiServerProcess> NiiServerProcess::Start(const std::vector<std::string>& args,
                                                          std::string* error) {
  std::string program = NiiServerProgram();
  int fds[2];
  if (::pipe(fds) != 0) {
    if (error) *error = "pipe";
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    if (error) *error = "cannot start " + program;
    return nullptr;
  }
  std::string line;
  for (int tries = 0; line.find('\n') == std::string::npos && tries < 100; ++tries) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  const std::string prefix = "listening 127.0.0.1:";
  size_t at = line.find(prefix);
  if (at == std::string::npos) {
    ::kill(pid, SIGKILL);
    int status;
    ::waitpid(pid, &status, 0);
    if (error) *error = "no port line from nii-server: " + line;
    return nullptr;
  }
  uint16_t port = static_cast<uint16_t>(std::stoul(line.substr(at + prefix.size())));
  return std::unique_ptr<NiiServerProcess>(new NiiServerProcess(pid, port));
}

int NiiServerProcess::Stop() {
  if (pid_ <= 0) return 0;
  int status = 0;
  ::kill(pid_, SIGTERM);
  int result = -1;
  if (WaitEnd(pid_, 5000, &status)) {
    result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  pid_ = 0;
  return result;
}

NiiServerProcess::~NiiServerProcess() { Stop(); }

}  // namespace niistandin
