// Opening a document with the desktop's opener, here a stand-in on the PATH
// that never exits: the call comes back at once, the opener runs on and,
// once ended, is reaped (never left a zombie). What fails at once is told
// at once, without starting anything.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/shell/shell.h"
#include "tests/support/temp_app_dir.h"

namespace {

// The state letter of /proc/<pid>/stat; 0 when the process is gone.
char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

// Polls, for up to 20 s, until done answers true.
template <class Done>
bool Eventually(Done done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class ShellOpen : public testing::Test {
 protected:
  void SetUp() override {
    // The opener notes its pid and what it was given, then waits forever.
    folder_.Write("bin/xdg-open", "#!/bin/sh\necho \"$$ $1\" > \"" + folder_.File("opened") + ".part\"\nmv \"" +
                                      folder_.File("opened") + ".part\" \"" + folder_.File("opened") +
                                      "\"\nexec sleep 100000\n");
    ::chmod(folder_.File("bin/xdg-open").c_str(), 0755);
    folder_.Write("Tavrin.pdf", "%PDF-1.4\n");
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    UsePath(folder_.File("bin") + ":" + oldPath_);
  }
  void TearDown() override { UsePath(oldPath_); }
  static void UsePath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
  std::string Opened() const {
    std::ifstream in(folder_.File("opened"));
    std::string line;
    std::getline(in, line);
    return line;
  }

  testing_support::TempAppDir folder_;
  std::string oldPath_;
};

TEST_F(ShellOpen, TheOpenerIsStartedAndNotWaitedForAndIsReapedOnceItEnds) {
  const std::string manual = folder_.File("Tavrin.pdf");
  auto call = std::async(std::launch::async, [&] { return shell::OpenDocument(manual); });
  ASSERT_TRUE(Eventually([&] { return !Opened().empty(); })) << "the opener never ran";
  std::istringstream line(Opened());
  pid_t pid = 0;
  std::string given;
  line >> pid >> given;
  EXPECT_EQ(manual, given);
  ASSERT_GT(pid, 0);
  // The opener never ends by itself: a call that waited for it would still
  // be waiting (ending the opener lets such a call come back, and fail here).
  bool returned = Eventually([&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  EXPECT_TRUE(returned) << "the call waits for the opener";
  EXPECT_NE('Z', ProcessState(pid)) << "the opener runs on";
  ASSERT_EQ(0, ::kill(pid, SIGTERM));
  EXPECT_EQ(42, call.get());
  EXPECT_TRUE(Eventually([&] { return ProcessState(pid) == 0; })) << "left as state " << ProcessState(pid);
}

TEST_F(ShellOpen, AMissingFileOrAMissingOpenerIsToldAtOnceWithoutStartingAnything) {
  EXPECT_EQ(2, shell::OpenDocument(folder_.File("missing.pdf")));
  UsePath(folder_.File("nothing-here"));
  EXPECT_EQ(31, shell::OpenDocument(folder_.File("Tavrin.pdf")));
  EXPECT_EQ(31, shell::OpenDocument("https://example.org/"));
  EXPECT_EQ("", Opened());
}

}  // namespace
