// The save-file chooser of the settings dialog: the user picks a drive, a
// worker searches it for the preset file name and lists every hit; a click
// on a hit returns its path. For the ISO files a drive without one offers
// to name the file at the drive's root.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace system_settings {
inline constexpr int IDC_DRIVES = 1000;
inline constexpr int IDC_HITS = 1001;
inline constexpr int IDC_SEARCHING = 1003;
inline constexpr int IDC_DRIVES_CAPTION = 1004;
inline constexpr int IDC_CREATE = 3;
inline constexpr int HN_PHASE = 6666;
inline constexpr int PHASE_WORK_ENDED = 1001;
// The worker's reports: the folder searched (lParam its text), a hit
// (wParam its position, lParam the SearchHit), valid while the message is
// handled.
inline constexpr unsigned WM_SEARCH_FOLDER = ui::WM_USER + 301;
inline constexpr unsigned WM_SEARCH_HIT = ui::WM_USER + 302;
struct SearchHit {
  std::string path;
  bool exact = true;   // false: shown with the replacement mark, never chosen
};
}  // namespace system_settings

class CSaveFileChooserDialog : public ui::Dialog {
 public:
  CSaveFileChooserDialog();
  ~CSaveFileChooserDialog() override;

  // On entry the preset file name; after OK the chosen full path.
  std::string file;

 protected:
  bool OnInitDialog() override;
  // There is no OK button: only a click on a path ends with OK.
  void OnOK() override {}
  void OnCancel() override;

 private:
  struct SearchJob {
    std::string drive, target;
    std::atomic<bool> stop{false};
  };

  void FillDriveList();
  void OnDriveChosen();
  void StartSearch(const std::string& drive);
  bool Searching() const { return job_ != nullptr; }
  bool Reporting() const { return job_ && !job_->stop.load(); }
  intptr_t OnSearchEnded(uintptr_t wParam, intptr_t lParam);
  intptr_t OnSearchFolder(uintptr_t wParam, intptr_t lParam);
  intptr_t OnSearchHit(uintptr_t wParam, intptr_t lParam);
  void OnCreateFile();
  void OnFileClicked();

  std::string target_;
  std::string drive_;
  std::vector<bool> exactRows_;            // per row of the hit list: a path that names a file
  std::shared_ptr<SearchJob> job_;          // the search that has not ended yet
  std::optional<std::string> nextDrive_;   // chosen while a search was stopping
  bool closing_ = false;
};
