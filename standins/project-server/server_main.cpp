// project-server: the stand-in project server.
//   project-server --data DIR [--port N] [--fail MODE [--fail-on WAY:TABLE] [--fail-from N]]
// Keeps its tables in DIR/project.sqlite, listens on 127.0.0.1:N (0 or no
// --port: a free port), prints "listening 127.0.0.1:<port>" once it accepts,
// and ends cleanly on SIGTERM or SIGINT.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/net/listener.h"
#include "standins/project-server/fail_switch.h"
#include "standins/project-server/http_server.h"
#include "standins/project-server/store.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnStop(int) { gStop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: project-server --data DIR [--port N] [--fail none|no-success|error|close|silent|chunked]\n"
               "       [--fail-on WAY:TABLE] [--fail-from N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data;
  long port = 0;
  standin::FailMode mode = standin::FailMode::None;
  standin::FailSwitch failure;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--data") {
      data = value;
    } else if (arg == "--port") {
      char* end = nullptr;
      port = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return Usage();
    } else if (arg == "--fail") {
      if (!standin::ParseFailMode(value, &mode)) return Usage();
    } else if (arg == "--fail-on") {
      if (!failure.LimitTo(value)) return Usage();
    } else if (arg == "--fail-from") {
      if (!failure.StartAt(value)) return Usage();
    } else {
      return Usage();
    }
  }
  if (data.empty()) return Usage();

  struct sigaction action {};
  action.sa_handler = OnStop;   // no SA_RESTART: a signal ends the wait for a connection
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  std::string error;
  auto store = standin::Store::Open(data + "/project.sqlite", &error);
  if (!store) {
    std::fprintf(stderr, "project-server: cannot open the tables: %s\n", error.c_str());
    return 1;
  }
  auto listener = net::Listener::Open(static_cast<uint16_t>(port), &error);
  if (!listener) {
    std::fprintf(stderr, "project-server: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening 127.0.0.1:%u\n", static_cast<unsigned>(listener->port()));
  std::fflush(stdout);
  failure.SetMode(mode);
  standin::Serve(*listener, *store, failure, gStop);
  return 0;
}
