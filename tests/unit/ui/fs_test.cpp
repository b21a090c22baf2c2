#include "platform/fs/fs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

TEST(Fs, AtomicWriteReplacesWholeAndKeepsPermissions) {
  TempAppDir app;
  std::string path = app.File("Storage/Nii-Login.txt");
  ASSERT_TRUE(fs::WriteFileAtomic(path, "one"));
  ::chmod(path.c_str(), 0600);
  // By default a replaced file passes its mode on to the new one, so the 0600 set just before has
  // to survive this write.
  ASSERT_TRUE(fs::WriteFileAtomic(path, "two"));
  EXPECT_EQ("two", fs::ReadFile(path));
  struct stat st;
  ::stat(path.c_str(), &st);
  EXPECT_EQ(0600u, st.st_mode & 0777);
  auto left = fs::List(app.File("Storage"));
  EXPECT_EQ(1u, left.size());   // no temporary file stays behind
}

// A write that a signal interrupts before a byte went on goes on: a pipe
// that nobody reads blocks the writer, whose signals then come with a
// handler that does not restart the call.
TEST(Fs, AWriteGoesOnAfterASignal) {
  TempAppDir app;
  const std::string path = app.File("pipe");
  ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct sigaction quiet {}, before {};
  quiet.sa_handler = [](int) {};
  sigemptyset(&quiet.sa_mask);
  ASSERT_EQ(0, ::sigaction(SIGUSR1, &quiet, &before));

  const std::string bytes(1 << 20, 'x');
  bool written = false;
  std::thread writer([&] { written = fs::WriteFile(path, bytes); });
  const int capacity = ::fcntl(reader, F_GETPIPE_SZ);
  int pending = 0;
  for (int i = 0; i < 1000 && pending < capacity; ++i) {
    ::usleep(10000);
    ::ioctl(reader, FIONREAD, &pending);
  }
  ASSERT_EQ(capacity, pending);
  // The first signal ends the write that filled the pipe, the next ones
  // come while the following write waits with nothing written.
  for (int i = 0; i < 4; ++i) {
    ::pthread_kill(writer.native_handle(), SIGUSR1);
    ::usleep(50000);
  }
  ::fcntl(reader, F_SETFL, 0);
  std::string got;
  char chunk[65536];
  for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;) got.append(chunk, static_cast<size_t>(n));
  writer.join();
  ::close(reader);
  ::sigaction(SIGUSR1, &before, nullptr);
  EXPECT_TRUE(written);
  EXPECT_EQ(bytes.size(), got.size());
}

// Gives just the nine permission bits. The struct starts zeroed, so a path that stat cannot read
// gives 0 and fails the comparison instead of yielding a random mode.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// A new file follows the umask, as the files of any other program do; an
// owner-only one is 0600 whatever it replaces.
TEST(Fs, NewFilesFollowTheUmaskAndOwnerOnlyFilesAreSo) {
  TempAppDir app;
  // The expected modes are 0666 without the umask bits: 022 leaves 0644, 077 leaves 0600 and 002
  // leaves 0664.
  struct Case {
    mode_t umask;
    mode_t atomic;
    mode_t plain;
  } cases[] = {{022, 0644, 0644}, {077, 0600, 0600}, {002, 0664, 0664}};
  for (const Case& c : cases) {
    const mode_t saved = ::umask(c.umask);
    // Each case needs names of its own, since writing over an existing file would keep the earlier
    // mode. The number is printed in decimal, so umask 022 gives "new-18".
    std::string name = "new-" + std::to_string(c.umask);
    // The umask belongs to the whole process. The results are only collected here and asserted
    // after it is restored, because a failing ASSERT leaves the test at once and would pass the
    // changed umask on to later tests.
    bool ok = fs::WriteFileAtomic(app.File(name + ".atomic"), "x") && fs::WriteFile(app.File(name + ".plain"), "x") &&
              fs::AppendFile(app.File(name + ".log"), "x");
    ::umask(saved);
    ASSERT_TRUE(ok);
    EXPECT_EQ(c.atomic, ModeOf(app.File(name + ".atomic"))) << c.umask;
    EXPECT_EQ(c.plain, ModeOf(app.File(name + ".plain"))) << c.umask;
    EXPECT_EQ(c.plain, ModeOf(app.File(name + ".log"))) << c.umask;
  }
  std::string sealed = app.File("sealed.txt");
  ASSERT_TRUE(fs::WriteFileAtomic(sealed, "one"));
  ::chmod(sealed.c_str(), 0644);
  // OwnerOnly overrides the rule that a replaced file keeps its mode: 0644 becomes 0600.
  ASSERT_TRUE(fs::WriteFileAtomic(sealed, "two", fs::Access::OwnerOnly));
  EXPECT_EQ(0600u, ModeOf(sealed));
  EXPECT_EQ("two", fs::ReadFile(sealed));
  ASSERT_TRUE(fs::WriteFileAtomic(app.File("fresh/owner.txt"), "x", fs::Access::OwnerOnly));
  EXPECT_EQ(0600u, ModeOf(app.File("fresh/owner.txt")));
}

TEST(Fs, OwnerOnlyFoldersAreSoAlsoWhenThereBefore) {
  TempAppDir app;
  // The parents "a" and "a/b" are made on the way; the mode is checked for the last folder only.
  ASSERT_TRUE(fs::MakeOwnerOnlyDirectory(app.File("a/b/User")));
  EXPECT_EQ(0700u, ModeOf(app.File("a/b/User")));
  ::chmod(app.File("a/b/User").c_str(), 0755);
  ASSERT_TRUE(fs::MakeOwnerOnlyDirectory(app.File("a/b/User")));
  EXPECT_EQ(0700u, ModeOf(app.File("a/b/User")));
  // A plain file in the way makes the call fail.
  app.Write("plain", "x");
  EXPECT_FALSE(fs::MakeOwnerOnlyDirectory(app.File("plain")));
}

TEST(Fs, ACopyKeepsTheModeAndTheModificationTime) {
  TempAppDir app;
  app.Write("from.dll", "bytes");
  ::chmod(app.File("from.dll").c_str(), 0755);
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 4 March 2024, 05:00.
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 4;
  when.tm_hour = 5;
  ASSERT_TRUE(fs::SetModificationTime(app.File("from.dll"), when));
  ASSERT_TRUE(fs::CopyFile(app.File("from.dll"), app.File("to.dll")));
  EXPECT_EQ(0755u, ModeOf(app.File("to.dll")));
  auto copied = fs::ModificationTime(app.File("to.dll"));
  ASSERT_TRUE(copied);
  EXPECT_EQ(2024 - 1900, copied->tm_year);
  EXPECT_EQ(4, copied->tm_mday);
  EXPECT_EQ(5, copied->tm_hour);
}

TEST(Fs, ReadLinesAcceptsLfAndCrLfAndKeepsAnUnendedLastLine) {
  TempAppDir app;
  app.Write("a.txt", "one\r\ntwo\nthree");
  EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), *fs::ReadLines(app.File("a.txt")));
  // A missing file gives no value at all, which keeps it apart from an empty file.
  EXPECT_FALSE(fs::ReadLines(app.File("missing.txt")).has_value());
}

// Whole files of any size come back byte for byte with the stamp of what
// was read; folders and missing files read as nothing.
TEST(Fs, StampedReadsTakeWholeFilesAndTheirStamps) {
  TempAppDir app;
  // 70000 bytes are more than 64 KiB, so a read that took a single block of that size would come
  // back short.
  const std::string big(70000, '\x81');
  for (const std::string& bytes : {std::string(), std::string("a\r\n"), big}) {
    app.Write("f.txt", bytes);
    auto read = fs::ReadStampedFile(app.File("f.txt"));
    ASSERT_TRUE(read);
    EXPECT_EQ(bytes, read->bytes);
    EXPECT_EQ(bytes.size(), read->stamp.size);
    EXPECT_EQ(fs::Stamp(app.File("f.txt")), read->stamp);
    EXPECT_EQ(bytes, fs::ReadFile(app.File("f.txt")));
  }
  // On Linux a folder can be opened for reading, so a successful open alone does not make it a
  // file.
  EXPECT_FALSE(fs::ReadStampedFile(app.path()));
  EXPECT_FALSE(fs::ReadStampedFile(app.File("missing.txt")));
  EXPECT_FALSE(fs::Stamp(app.path()));
  EXPECT_FALSE(fs::Stamp(app.File("missing.txt")));
  // A file whose stat tells no size is read to its end all the same.
  auto status = fs::ReadFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_NE(std::string::npos, status->find("VmRSS:"));
}

// A rewrite of the same size, and a copy that keeps the original's
// modification time, both change the stamp.
TEST(Fs, StampsTellRewritesOfTheSameSizeApart) {
  TempAppDir app;
  app.Write("a.txt", "one");
  const auto first = fs::Stamp(app.File("a.txt"));
  ASSERT_TRUE(first);
  std::tm old{};
  old.tm_year = 2020 - 1900;
  old.tm_mday = 1;
  ASSERT_TRUE(fs::SetModificationTime(app.File("a.txt"), old));
  const auto dated = fs::Stamp(app.File("a.txt"));
  EXPECT_NE(first, dated);
  app.Write("b.txt", "two");
  // b.txt has the same three-byte size as a.txt and gets the same date. The copy carries that date
  // along, so a.txt ends with new content under the old size and time.
  ASSERT_TRUE(fs::SetModificationTime(app.File("b.txt"), old));
  ASSERT_TRUE(fs::CopyFile(app.File("b.txt"), app.File("a.txt")));
  const auto copied = fs::Stamp(app.File("a.txt"));
  ASSERT_TRUE(copied);
  EXPECT_EQ(dated->size, copied->size);
  EXPECT_EQ(dated->modifiedNs, copied->modifiedNs);
  // Size and time are equal here, so the stamps can differ only by something else they hold.
  EXPECT_NE(dated, copied);
}

TEST(Fs, ListingsMatchPatternsAndJoinTakesBackslashes) {
  TempAppDir app;
  app.Write("News/News1.txt", "");
  app.Write("News/News2.txt", "");
  app.Write("News/Other.txt", "");
  EXPECT_EQ(2u, fs::List(app.File("News"), "News*.txt").size());
  EXPECT_EQ(app.path() + "/Control/System.txt", fs::Join(app.path(), "Control\\System.txt"));
  // A GBK character's trail byte 0x5C stays; a backslash after a byte that
  // begins no character (0xFF) is a backslash.
  EXPECT_EQ("d/\xD5\\x", fs::Join("d", "\xD5\\x"));
  EXPECT_EQ("d/a\xFF/x", fs::Join("d", "a\xFF\\x"));
  EXPECT_FALSE(fs::Drives().empty());
}

}  // namespace

namespace {

TEST(Fs, InsideRelativePaths) {
  struct Case {
    const char* path;
    // When true, the path may have several parts and "" stands for the base folder itself. When
    // false, only a bare file name passes, so "" and "dir/User1.txt" are refused.
    bool folders;
    bool inside;
  } cases[] = {
      {"Config", true, true},      {"Execute/Help.txt", true, true}, {"", true, true},
      {"", false, false},          {"../outside", true, false},      {"a/../b", true, false},
      {"/etc", true, false},       {"\\etc", true, false},           {"a\\..\\b", true, false},
      {"./x", true, false},        {"a//b", true, false},            {"User1.txt", false, true},
      {"dir/User1.txt", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.inside, fs::IsInsideRelative(c.path, c.folders)) << c.path;
}

}  // namespace
