// The chooser's search: a walk over one drive for files of exactly the preset
// name, reporting the folder being searched and every hit. It runs on the
// chooser's worker thread; the sink carries its reports to the dialog.
#pragma once

#include <atomic>
#include <string>

namespace system_settings {

class SearchSink {
 public:
  virtual ~SearchSink() = default;
  virtual void ShowFolder(const std::string& folder) = 0;
  // position: the number of hits found before in the same folder; exact is
  // false when a folder on the path has a name without a GBK form, which the
  // path then shows with the replacement mark (it names no file).
  virtual void AddHit(int position, const std::string& path, bool exact) = 0;
};

inline constexpr int kLabelEveryMs = 50;

// Walks drive without following symbolic links or leaving its file system.
// The first folder is shown at once, later ones at most every labelEveryMs;
// stop is looked at before every entry. False when stopped.
bool SearchDriveForFile(const std::string& drive, const std::string& target, const std::atomic<bool>& stop,
                        SearchSink& sink, int labelEveryMs = kLabelEveryMs);

// The path of name at the root of drive ("/" and "x.iso" give "/x.iso").
std::string AtDriveRoot(const std::string& drive, const std::string& name);

}  // namespace system_settings
