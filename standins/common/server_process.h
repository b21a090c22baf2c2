// Starting and stopping a stand-in server program from a test or a
// benchmark: an argument vector (no shell), the first output line read for
// the port, SIGTERM to stop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace standin {

class ServerProcess {
 public:
  // Starts program with args and waits (at most 10 s) for its line
  // "listening 127.0.0.1:<port>"; nullptr and *error otherwise.
  static std::unique_ptr<ServerProcess> Start(const std::string& program, const std::vector<std::string>& args,
                                              std::string* error = nullptr);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  uint16_t port() const { return port_; }
  // SIGTERM, then waits for the end; the exit status (0: a clean end), -1
  // when it had to be killed.
  int Stop();

 private:
  ServerProcess(int pid, int out, uint16_t port) : pid_(pid), out_(out), port_(port) {}
  int pid_;
  int out_;
  uint16_t port_;
};

// Runs a program to its end; its exit status, -1 when it could not start.
int RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace standin
