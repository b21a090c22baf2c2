// nii-server: the stand-in NII cataloguing server (see docs/nii-server.md).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/net/listener.h"
#include "standins/nii-server/catalogue.h"
#include "standins/nii-server/catp_service.h"
#include "standins/nii-server/http_side.h"

namespace {

// A signal handler may portably write this type; Serve gets a reference to it and runs until it is
// non-zero.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// Exit code 2 stands for a bad command line; main returns 1 when the catalogue has no records or
// the port cannot be opened.
int Usage(const char* why) {
  std::fprintf(stderr,
               "nii-server: %s\n"
               "usage: nii-server --catalogue DIR [--port N] [--user ID:PASSWORD]... [--library CODE]...\n"
               "       [--handle TEXT] [--crlf] [--chunked] [--proxy-auth USER:PASSWORD]\n"
               "       [--fail service-stop|server-error|empty|no-final-lf|silent]\n"
               "       [--fail-command CMD] [--fail-database DB] [--fail-after N]\n"
               "       [--canned FILE] [--log FILE] [--dump DIR]\n",
               why);
  return 2;
}

// Binary mode keeps CR LF as it is in the file. *out is left alone when the file cannot be opened;
// an empty file gives an empty text and true.
bool ReadWhole(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  *out = bytes.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string catalogueDir;
  long port = 0;
  niistandin::CatpOptions catp;
  niistandin::ServeOptions serve;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i on to the value, so the loop's own ++i then steps past it; nullptr when the option
    // is the last argument.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    // Options without a value must be handled before the value is fetched below, or they would
    // swallow the next argument.
    if (a == "--crlf") { catp.crlf = true; continue; }
    if (a == "--chunked") { serve.chunked = true; continue; }
    if (!(v = value())) return Usage(("no value for " + a).c_str());
    std::string s = v;
    if (a == "--catalogue") catalogueDir = s;
    else if (a == "--port") port = std::strtol(v, nullptr, 10);
    else if (a == "--user") {
      // Split at the first colon, so a password may contain more: "u1:a:b" is user "u1" with
      // password "a:b".
      size_t colon = s.find(':');
      if (colon == std::string::npos) return Usage("--user wants ID:PASSWORD");
      catp.users[s.substr(0, colon)] = s.substr(colon + 1);
    } else if (a == "--library") catp.libraries.insert(s);
    else if (a == "--handle") {
      if (s.size() != 10) return Usage("--handle wants 10 characters");
      catp.fixedHandle = s;
    } else if (a == "--proxy-auth") serve.proxyAuth = s;
    else if (a == "--fail") {
      auto mode = niistandin::ParseFailMode(s);
      if (!mode) return Usage(("unknown failure " + s).c_str());
      serve.fail = *mode;
    } else if (a == "--fail-command") serve.failCommand = s;
    else if (a == "--fail-database") serve.failDatabase = s;
    else if (a == "--fail-after") serve.failAfter = std::atoi(v);
    else if (a == "--canned") {
      if (!ReadWhole(s, &serve.cannedReply)) return Usage(("cannot read " + s).c_str());
    } else if (a == "--log") serve.logFile = s;
    else if (a == "--dump") serve.dumpFolder = s;
    else return Usage(("unknown option " + a).c_str());
  }
  if (catalogueDir.empty()) return Usage("no --catalogue");
  // Checked before the cast to uint16_t below, which would turn 65536 into 0.
  if (port < 0 || port > 65535) return Usage("bad --port");

  std::string errors;
  niistandin::Catalogue catalogue = niistandin::Catalogue::Load(catalogueDir, &errors);
  // Load errors are printed but do not stop the start; only a catalogue without a single record
  // does.
  if (!errors.empty()) std::fprintf(stderr, "%s", errors.c_str());
  if (catalogue.size() == 0) {
    std::fprintf(stderr, "nii-server: no records in %s\n", catalogueDir.c_str());
    return 1;
  }

  std::string error;
  auto listener = net::Listener::Open(static_cast<uint16_t>(port), &error);
  if (!listener) {
    std::fprintf(stderr, "nii-server: %s\n", error.c_str());
    return 1;
  }
  // Zeroed flags leave SA_RESTART off, so a blocking call can return with EINTR on a signal. The
  // handlers are in place before the port is announced, so a parent may send SIGTERM as soon as it
  // has read that line.
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // Otherwise a write to a client that has already hung up would end the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  std::printf("listening 127.0.0.1:%u\n", static_cast<unsigned>(listener->port()));
  // Output to a pipe is buffered, so without the flush a waiting parent would not see the line.
  std::fflush(stdout);

  niistandin::CatpService service(catalogue, catp);
  niistandin::Serve(*listener, service, serve, g_stop);
  return 0;
}
