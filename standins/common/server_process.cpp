/*
 * Runs child programs with posix_spawn and collects their exit status. Start ties the child's
 * standard output to a pipe, reads from it until the first line end, takes the port from that text
 * and returns an object owning the process id and the pipe's read end. Stop ends and reaps the
 * child and closes the pipe; the destructor calls it too.
 */
#include "standins/common/server_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

extern char** environ;

namespace standin {
namespace {

// The pointers borrow the text of program and args, so both must stay unchanged until the spawn is
// done. The closing null pointer marks the end for posix_spawn.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Waits for the process to end within ms; its status, or false.
bool WaitEnd(int pid, int ms, int* status) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // With WNOHANG the result is 0 while the child still runs, and negative when there is no such
    // child to wait for.
    int rc = ::waitpid(pid, status, WNOHANG);
    if (rc == pid) return true;
    if (rc < 0) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::unique_ptr<ServerProcess> ServerProcess::Start(const std::string& program, const std::vector<std::string>& args,
                                                    std::string* error) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    if (error) *error = "pipe";
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order in the child: the write end must become standard output before
  // the original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  pid_t pid = 0;
  std::vector<char*> argv = Argv(program, args);
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent closes its own write end next. While it stayed open, a child that died early would
  // not show as end of file on the read below.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    if (error) *error = "cannot start " + program;
    return nullptr;
  }
  std::string line;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The line may come in several reads, so the text is gathered until a line end, end of file or
  // the deadline.
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
    pollfd p{pipeFds[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char c[256];
    ssize_t n = ::read(pipeFds[0], c, sizeof c);
    if (n <= 0) break;
    line.append(c, static_cast<size_t>(n));
  }
  const std::string kPrefix = "listening 127.0.0.1:";
  size_t at = line.find(kPrefix);
  if (at == std::string::npos) {
    ::kill(pid, SIGKILL);
    int status;
    ::waitpid(pid, &status, 0);
    ::close(pipeFds[0]);
    if (error) *error = "no port line from " + program + ": " + line;
    return nullptr;
  }
  uint16_t port = static_cast<uint16_t>(std::atoi(line.c_str() + at + kPrefix.size()));
  // The read end stays open until Stop, since a child writing to a pipe without a reader gets
  // SIGPIPE.
  return std::unique_ptr<ServerProcess>(new ServerProcess(pid, pipeFds[0], port));
}

int ServerProcess::Stop() {
  if (pid_ <= 0) return 0;
  int status = 0, result = -1;
  ::kill(pid_, SIGTERM);
  if (WaitEnd(pid_, 5000, &status)) {
    result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  // Zero marks the child as reaped, so a second Stop, or the destructor after Stop, signals
  // nothing.
  pid_ = 0;
  if (out_ >= 0) ::close(out_);
  out_ = -1;
  return result;
}

ServerProcess::~ServerProcess() { Stop(); }

int RunProgram(const std::string& program, const std::vector<std::string>& args) {
  pid_t pid = 0;
  std::vector<char*> argv = Argv(program, args);
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace standin
