#include "platform/fs/fs.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <mntent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/fs/disk_names.h"
#include "platform/text/gbk_chars.h"

namespace fs {

namespace stdfs = std::filesystem;

namespace {
// '\' taken as '/' where a character begins: the second byte of a GBK
// character may be 0x5C and stays as it is.
std::string Slashed(const std::string& name) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); i += text::CharLength(out, i))
    if (out[i] == '\\') out[i] = '/';
  return out;
}
}  // namespace

std::string Join(const std::string& dir, const std::string& relative) {
  std::string rel = Slashed(relative);
  if (dir.empty()) return rel;
  if (dir.back() == '/') return dir + rel;
  return dir + "/" + rel;
}

bool IsInsideRelative(const std::string& relative, bool allowFolders) {
  if (relative.empty()) return allowFolders;
  std::string p = Slashed(relative);
  if (p[0] == '/') return false;
  if (!allowFolders && p.find('/') != std::string::npos) return false;
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    std::string part = p.substr(start, end - start);
    if (part == ".." || part == "." || (part.empty() && end != p.size())) return false;
    start = end + 1;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(ToDisk(path).c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(ToDisk(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// The seconds are widened before the multiplication so that it is done in 64 bits: 2 s and 5 ns
// give 2000000005.
int64_t Nanoseconds(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp StampOf(const struct stat& st) {
  return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                   static_cast<uint64_t>(st.st_size), Nanoseconds(st.st_mtim),
                   Nanoseconds(st.st_ctim)};
}

// Reads to the end. A buffer one byte larger than the file lets a single
// read take the whole file and show that it ended (a short read of a
// regular file is its end; other files are read until a read gives 0).
bool ReadToEnd(int fd, size_t expected, bool regular, std::string& out) {
  // A 10-byte file gets room for 11: a read of 10 is short and ends the loop. If the file has
  // grown and fills all 11, the room doubles to 22 and reading goes on. With expected 0 the room
  // starts at 1 and doubles as needed.
  size_t capacity = expected + 1;
  size_t got = 0;
  out.resize(capacity);
  for (;;) {
    ssize_t n = ::read(fd, out.data() + got, capacity - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
    if (regular && got < capacity) break;
    if (got == capacity) {
      capacity *= 2;
      out.resize(capacity);
    }
  }
  // Drops the unused room, so out holds exactly the bytes read.
  out.resize(got);
  return true;
}

}  // namespace

std::optional<StampedFile> ReadStampedFile(const std::string& path) {
  int fd = ::open(ToDisk(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<StampedFile> file;
  struct stat st;
  if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode)) {
    StampedFile read;
    read.stamp = StampOf(st);
    const bool regular = S_ISREG(st.st_mode);
    if (ReadToEnd(fd, regular ? static_cast<size_t>(st.st_size) : 0, regular, read.bytes))
      file = std::move(read);
  }
  ::close(fd);
  return file;
}

std::optional<FileStamp> Stamp(const std::string& path) {
  struct stat st;
  if (::stat(ToDisk(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StampOf(st);
}

namespace {
constexpr int64_t kRealClock = INT64_MIN;
std::atomic<int64_t> fixedWallClockNs{kRealClock};
}  // namespace

int64_t WallClockNs() {
  if (int64_t fixed = fixedWallClockNs.load(); fixed != kRealClock) return fixed;
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

void FixWallClockNs(std::optional<int64_t> ns) { fixedWallClockNs.store(ns ? *ns : kRealClock); }

std::optional<std::string> ReadFile(const std::string& path) {
  auto file = ReadStampedFile(path);
  if (!file) return std::nullopt;
  return std::move(file->bytes);
}

// "/x/y" gives "/x", "/x" gives "/" (the slash itself is kept), and a bare name gives ".".
static std::string Parent(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

bool MakeDirectories(const std::string& path) {
  std::error_code ec;
  stdfs::create_directories(ToDisk(path), ec);
  return IsDirectory(path);
}

bool MakeOwnerOnlyDirectory(const std::string& path) {
  if (!IsDirectory(path)) {
    std::string parent = Parent(path);
    if (!IsDirectory(parent) && !MakeDirectories(parent)) return false;
    if (::mkdir(ToDisk(path).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // Also a folder made before, by another program or an older version.
  return ::chmod(ToDisk(path).c_str(), 0700) == 0 && IsDirectory(path);
}

static bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;   // a signal came before any byte went
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A new temporary file beside path, made with mode (so the umask applies);
// its name in *temp. -1 when none can be made.
static int CreateTempBeside(const std::string& path, mode_t mode, std::string* temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(ToDisk(*temp).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

enum class Replaced { Done, NoTemporaryFile, Failed };

static Replaced ReplaceThroughTemporaryFile(const std::string& path, const std::string& bytes, Access access) {
  std::string dir = Parent(path);
  if (!IsDirectory(dir) && !MakeDirectories(dir)) return Replaced::Failed;
  const bool ownerOnly = access == Access::OwnerOnly;
  std::string temp;
  int fd = CreateTempBeside(path, ownerOnly ? 0600 : 0666, &temp);
  if (fd < 0) return Replaced::NoTemporaryFile;
  // An owner-only file is so whatever it replaces; any other keeps the
  // permissions of the file it replaces, and a new one follows the umask.
  struct stat st;
  if (ownerOnly) ::fchmod(fd, 0600);
  else if (::stat(ToDisk(path).c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(ToDisk(temp).c_str(), ToDisk(path).c_str()) != 0) {
    ::unlink(ToDisk(temp).c_str());
    return Replaced::Failed;
  }
  return Replaced::Done;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, Access access) {
  return ReplaceThroughTemporaryFile(path, bytes, access) == Replaced::Done;
}

bool WriteFileAtomicOrInPlace(const std::string& path, const std::string& bytes) {
  switch (ReplaceThroughTemporaryFile(path, bytes, Access::Default)) {
    case Replaced::Done:
      return true;
    case Replaced::NoTemporaryFile:
      // A folder that takes no new file may still hold a file that can be written.
      return Exists(path) && WriteFile(path, bytes);
    case Replaced::Failed:
      break;
  }
  return false;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::string dir = Parent(path);
  if (!IsDirectory(dir) && !MakeDirectories(dir)) return false;
  int fd = ::open(ToDisk(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  return (::close(fd) == 0) && ok;
}

bool AppendFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(ToDisk(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  return (::close(fd) == 0) && ok;
}

AppendOutcome AppendFileLocked(const std::string& path, const std::string& bytes) {
  return AppendFileLocked(path, bytes, nullptr, 0);
}

// The last bytes of an open file, at most window of them; nullopt when they
// cannot be read.
static std::optional<std::string> ReadTail(int fd, uint64_t size, size_t window, uint64_t* start) {
  *start = size > window ? size - window : 0;
  std::string tail(static_cast<size_t>(size - *start), '\0');
  size_t done = 0;
  while (done < tail.size()) {
    ssize_t n = ::pread(fd, tail.data() + done, tail.size() - done, static_cast<off_t>(*start + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    done += static_cast<size_t>(n);
  }
  return tail;
}

AppendOutcome AppendFileLocked(const std::string& path, const std::string& bytes, AppendRepairFn repair,
                               size_t window) {
  if (path.empty() || IsDirectory(path)) return AppendOutcome::OpenFailed;
  // Reading the end back needs the file open for reading as well.
  const int mode = repair ? O_RDWR : O_WRONLY;
  int fd = ::open(ToDisk(path).c_str(), mode | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return AppendOutcome::OpenFailed;
  int locked;
  do locked = ::flock(fd, LOCK_EX);
  while (locked != 0 && errno == EINTR);
  struct stat st;
  bool ok = locked == 0 && ::fstat(fd, &st) == 0;
  off_t before = ok ? st.st_size : 0;
  std::string lead;
  if (ok && repair && before > 0) {
    uint64_t tailStart = 0;
    std::optional<std::string> tail = ReadTail(fd, static_cast<uint64_t>(before), window, &tailStart);
    std::optional<AppendRepair> mend = tail ? repair(*tail, tailStart) : std::nullopt;
    ok = mend && mend->keep <= static_cast<uint64_t>(before);
    if (ok && mend->keep < static_cast<uint64_t>(before)) {
      ok = ::ftruncate(fd, static_cast<off_t>(mend->keep)) == 0;
      before = static_cast<off_t>(mend->keep);
    }
    if (ok) lead = std::move(mend->lead);
  }
  ok = ok && WriteAll(fd, lead.empty() ? bytes : lead + bytes) && ::fsync(fd) == 0;
  if (!ok && locked == 0) {
    // Nothing half-written stays behind for a reader of the file.
    if (::ftruncate(fd, before) == 0) ::fsync(fd);
  }
  ok = (::close(fd) == 0) && ok;   // closing drops the lock
  return ok ? AppendOutcome::Done : AppendOutcome::WriteFailed;
}

bool RemoveFile(const std::string& path) {
  return ::unlink(ToDisk(path).c_str()) == 0 || errno == ENOENT;
}

bool CopyFile(const std::string& from, const std::string& to) {
  auto bytes = ReadFile(from);
  if (!bytes) return false;
  struct stat st;
  bool ok = WriteFileAtomic(to, *bytes);
  if (ok && ::stat(ToDisk(from).c_str(), &st) == 0) {
    ::chmod(ToDisk(to).c_str(), st.st_mode & 07777);
    // The copy keeps the original's modification time (a program file's stamp).
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, ToDisk(to).c_str(), times, 0);
  }
  return ok;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return ::rename(ToDisk(from).c_str(), ToDisk(to).c_str()) == 0;
}

bool SetExecutable(const std::string& path) { return ::chmod(ToDisk(path).c_str(), 0755) == 0; }

bool SetOwnerOnly(const std::string& path) { return ::chmod(ToDisk(path).c_str(), 0600) == 0; }

std::optional<std::string> CurrentDirectory(std::string* shown) {
  std::error_code ec;
  auto p = stdfs::current_path(ec);
  std::string disk = ec ? std::string(".") : p.string();
  if (shown) *shown = FromDiskMarked(disk);
  return FromDisk(disk);
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ea, eb;
  auto ca = stdfs::canonical(ToDisk(a), ea);
  auto cb = stdfs::canonical(ToDisk(b), eb);
  return !ea && !eb && ca == cb;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    size_t stop = end;
    // One CR directly before the line end is dropped; others stay. "a\r\n\nb" gives "a", "" and
    // "b", and an empty text gives no lines.
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

std::optional<std::tm> ModificationTime(const std::string& path) {
  struct stat st;
  if (::stat(ToDisk(path).c_str(), &st) != 0) return std::nullopt;
  std::tm local{};
  time_t t = st.st_mtime;
  if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
  return local;
}

bool SetModificationTime(const std::string& path, const std::tm& local) {
  std::tm copy = local;
  copy.tm_isdst = -1;   // let the library decide summer time for that date
  time_t t = ::mktime(&copy);
  if (t == static_cast<time_t>(-1)) return false;
  struct timeval times[2];
  times[0].tv_sec = t;
  times[0].tv_usec = 0;
  times[1] = times[0];
  return ::utimes(ToDisk(path).c_str(), times) == 0;
}

std::vector<Entry> List(const std::string& dir, const std::string& pattern) {
  std::vector<Entry> out;
  std::error_code ec;
  for (auto it = stdfs::directory_iterator(ToDisk(dir), ec); !ec && it != stdfs::directory_iterator();
       it.increment(ec)) {
    std::optional<std::string> name = FromDisk(it->path().filename().string());
    // A name without a GBK form is no name of the program's: not listed.
    if (!name || *name == "." || *name == "..") continue;
    if (::fnmatch(pattern.c_str(), name->c_str(), 0) != 0) continue;
    out.push_back(Entry{*name, it->is_directory(ec)});
  }
  return out;
}

std::vector<std::string> Drives() {
  std::vector<std::string> out;
  FILE* mounts = ::setmntent("/proc/mounts", "r");
  if (mounts == nullptr) return {"/"};
  while (struct mntent* m = ::getmntent(mounts)) {
    std::optional<std::string> named = FromDisk(m->mnt_dir);
    if (!named) continue;   // a mount point the program cannot name
    std::string dir = *named;
    std::string type = m->mnt_type;
    if (dir == "/" || dir.rfind("/home", 0) == 0 || dir.rfind("/media", 0) == 0 ||
        dir.rfind("/mnt", 0) == 0)
      if (type != "autofs") out.push_back(dir);
  }
  ::endmntent(mounts);
  if (out.empty()) out.push_back("/");
  return out;
}

std::vector<std::string> ChooserDrives() {
  const char* listed = std::getenv("TAVRIN_DRIVES");
  if (listed == nullptr || *listed == '\0') return Drives();
  std::vector<std::string> out;
  std::string text = FromDiskMarked(listed);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace fs
