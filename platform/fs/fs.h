// Files of the application folder: whole-file reads and writes, replace by
// rename, modification times in local time, listings and drives. Every name
// here is GBK text; the disk's UTF-8 form is seen only inside (disk_names.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

// "<dir>/<relative>", with '\' in relative taken as '/'.
std::string Join(const std::string& dir, const std::string& relative);

// True when relative stays inside the folder it is joined to: not absolute,
// no "." or ".." part, no empty part; with allowFolders false it is one plain
// name (no separator at all). An empty text counts as the folder itself
// only when allowFolders is true.
bool IsInsideRelative(const std::string& relative, bool allowFolders);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);

// What tells one version of a file from another: which file it is, its
// size, and its last write and last change in nanoseconds (a copy put in
// place by rename that keeps the original's modification time is still
// another file, with a change time of its own).
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  int64_t changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of a regular file (links followed); nullopt when there is none.
std::optional<FileStamp> Stamp(const std::string& path);

struct StampedFile {
  std::string bytes;
  FileStamp stamp;   // taken before the bytes were read
};
// A regular file's bytes with its stamp, from one open, a stat of the open
// file and (in the usual case) one read; nullopt when it cannot be read.
std::optional<StampedFile> ReadStampedFile(const std::string& path);
// Nanoseconds since 1970 on the clock that file times are taken from.
int64_t WallClockNs();
// Tests may fix what WallClockNs answers (nullopt: the real clock again), so
// that how long ago a file was written does not wait on the real clock.
void FixWallClockNs(std::optional<int64_t> ns);
// Who may read a file written here: Default keeps the permissions of the
// file replaced and lets a new file follow the umask; OwnerOnly makes it
// readable and writable by its owner only (0600), whatever it replaces.
enum class Access { Default, OwnerOnly };

// Writes the whole file through a temporary file in the same folder and a
// rename, so a reader never sees half a file. Creates missing folders.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, Access access = Access::Default);
// WriteFileAtomic, or, where no temporary file can be made beside an
// existing file, a write of that file in place.
bool WriteFileAtomicOrInPlace(const std::string& path, const std::string& bytes);
// Creates or truncates and writes (for files other programs keep open or
// expect in place); a new file follows the umask.
bool WriteFile(const std::string& path, const std::string& bytes);
bool AppendFile(const std::string& path, const std::string& bytes);
// Appends bytes in one write under an exclusive advisory lock (so appends of
// several processes never interleave), flushed to disk. A failed or short
// write cuts the file back to its length before. Creates a missing file.
enum class AppendOutcome { Done, OpenFailed, WriteFailed };
AppendOutcome AppendFileLocked(const std::string& path, const std::string& bytes);
// What an append keeps of the file and writes before its own bytes, decided
// under the lock from the file's last bytes: the first keep bytes of the
// file stay, lead and then the bytes follow them.
struct AppendRepair {
  uint64_t keep = 0;
  std::string lead;
};
// Sees the last bytes of the file (at most the window given to the append)
// and where they begin in it; nullopt leaves the file untouched and the
// append fails.
using AppendRepairFn = std::optional<AppendRepair> (*)(std::string_view tail, uint64_t tailStart);
// AppendFileLocked that first mends the file's end as repair says; a failed
// write cuts the file back to what repair kept.
AppendOutcome AppendFileLocked(const std::string& path, const std::string& bytes, AppendRepairFn repair,
                               size_t window);
bool RemoveFile(const std::string& path);          // true also when already absent
// Replaces to with a copy that keeps from's permissions and modification time.
bool CopyFile(const std::string& from, const std::string& to);
bool RenameFile(const std::string& from, const std::string& to);
bool MakeDirectories(const std::string& path);
// Makes path a folder only its owner may enter (0700), also when it was
// there already; its parents are made as MakeDirectories makes them.
bool MakeOwnerOnlyDirectory(const std::string& path);
// Makes a file executable by its owner, group and others (program files).
bool SetExecutable(const std::string& path);
// Makes a file readable and writable by its owner only.
bool SetOwnerOnly(const std::string& path);
// The working folder in the program's text; nullopt when its name has a
// character without a GBK form (shown, when given, gets the name with the
// replacement mark in its place, for the message that says so).
std::optional<std::string> CurrentDirectory(std::string* shown = nullptr);
// True when both paths name the same existing folder (links and ".." resolved).
bool SameFolder(const std::string& a, const std::string& b);

// Lines of a text file; line ends LF or CR LF removed. A last line without a
// line end is kept.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
// The same cut of a text already read.
std::vector<std::string> SplitLines(std::string_view bytes);

// Local broken-down time of a file's last write; nullopt when absent.
std::optional<std::tm> ModificationTime(const std::string& path);
// Sets the last-write time from local time fields.
bool SetModificationTime(const std::string& path, const std::tm& local);

struct Entry {
  std::string name;     // file name only
  bool directory = false;
};
// Entries of a folder whose names match a pattern with '*' and '?'; "." and
// ".." are never listed, nor a name without a GBK form.
std::vector<Entry> List(const std::string& dir, const std::string& pattern = "*");

// Mounted file systems the user may save to (the drive list of a file chooser).
std::vector<std::string> Drives();
// The drive list of the save-file chooser: Drives(), or the folders of
// TAVRIN_DRIVES (separated by ':') when that is set, so that tests and
// benchmarks search temporary trees instead of the machine's disks.
std::vector<std::string> ChooserDrives();

}  // namespace fs
