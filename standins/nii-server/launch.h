// Starting the stand-in NII server from a test or a benchmark: an argument
// vector (no shell), its first output line read for the port, SIGTERM to stop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace niistandin {

class NiiServerProcess {
 public:
  // Starts the built nii-server with args; waits at most 10 s for its line
  // "listening 127.0.0.1:<port>". nullptr and *error otherwise.
  static std::unique_ptr<NiiServerProcess> Start(const std::vector<std::string>& args,
                                                 std::string* error = nullptr);
  ~NiiServerProcess();
  NiiServerProcess(const NiiServerProcess&) = delete;
  NiiServerProcess& operator=(const NiiServerProcess&) = delete;

  uint16_t port() const { return port_; }
  // SIGTERM and wait; the exit status (0 for a clean end), -1 when it had to
  // be killed.
  int Stop();

 private:
  NiiServerProcess(int pid, uint16_t port) : pid_(pid), port_(port) {}
  int pid_;
  uint16_t port_;
};

// The built program and the fixture catalogue in the source tree.
std::string NiiServerProgram();
std::string FixtureCatalogue();

}  // namespace niistandin
