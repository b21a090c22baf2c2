#include "save_file_chooser.h"

#include <algorithm>

#include "platform/fs/fs.h"
#include "save_file_search.h"

using namespace system_settings;

namespace {

// Carries the worker's reports to the dialog; SendToUi waits until the UI
// thread has handled each, so the texts stay valid.
class ChooserSink : public SearchSink {
 public:
  explicit ChooserSink(ui::Dialog& dialog) : dialog_(dialog) {}
  void ShowFolder(const std::string& folder) override {
    ui::SendToUi(dialog_, WM_SEARCH_FOLDER, 0, reinterpret_cast<intptr_t>(&folder));
  }
  void AddHit(int position, const std::string& path, bool exact) override {
    SearchHit hit{path, exact};
    ui::SendToUi(dialog_, WM_SEARCH_HIT, static_cast<uintptr_t>(position), reinterpret_cast<intptr_t>(&hit));
  }

 private:
  ui::Dialog& dialog_;
};

bool EndsWithIso(const std::string& name) { return name.size() >= 3 && name.compare(name.size() - 3, 3, "iso") == 0; }

}  // namespace

CSaveFileChooserDialog::CSaveFileChooserDialog()
    : ui::Dialog("CSaveFileChooserDialog", "选择保存文件", ui::FromDialogUnits(0, 0, 262, 172)) {
  Add(ui::Kind::Static, IDC_DRIVES_CAPTION, ui::FromDialogUnits(7, 9, 36, 10), "本地磁盘");
  Add(ui::Kind::ComboBox, IDC_DRIVES, ui::FromDialogUnits(45, 6, 140, 14), "", ui::kDropDown);
  Add(ui::Kind::ListView, IDC_HITS, ui::FromDialogUnits(7, 24, 248, 112), "",
      ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect | ui::kNoHeader);
  Add(ui::Kind::Static, IDC_SEARCHING, ui::FromDialogUnits(7, 140, 248, 10), "");
  Add(ui::Kind::Button, IDC_CREATE, ui::FromDialogUnits(147, 153, 50, 14), "创建");
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(205, 153, 50, 14), "放弃");
  SetIcon("Control/Tavrin.png");   // the program icon, resource 128
  On(IDC_DRIVES, ui::Notify::SelChanged, &CSaveFileChooserDialog::OnDriveChosen);
  On(IDC_HITS, ui::Notify::Clicked, &CSaveFileChooserDialog::OnFileClicked);
  On(IDC_CREATE, ui::Notify::Clicked, &CSaveFileChooserDialog::OnCreateFile);
  OnMessage(ui::WM_HOST_NOTIFY, &CSaveFileChooserDialog::OnSearchEnded);
  OnMessage(WM_SEARCH_FOLDER, &CSaveFileChooserDialog::OnSearchFolder);
  OnMessage(WM_SEARCH_HIT, &CSaveFileChooserDialog::OnSearchHit);
}

CSaveFileChooserDialog::~CSaveFileChooserDialog() {
  // The dialog ends only after its search has ended, so no worker can still
  // report to it; a job left here would mean a dialog that never ran.
  if (job_) job_->stop = true;
}

bool CSaveFileChooserDialog::OnInitDialog() {
  CenterWindow();
  ShowItem(IDC_CREATE, false);
  ShowItem(IDC_SEARCHING, true);
  ui::Control& hits = Item(IDC_HITS);
  hits.InsertColumn(-1, ui::Column{"文件", std::max(0, hits.rect().width - 4)});
  FillDriveList();
  target_ = file;
  return true;
}

void CSaveFileChooserDialog::FillDriveList() {
  std::vector<std::string> drives = fs::ChooserDrives();
  std::sort(drives.begin(), drives.end());   // a sorted combo box
  Item(IDC_DRIVES).SetItems(std::move(drives));
}

void CSaveFileChooserDialog::OnDriveChosen() {
  int chosen = Item(IDC_DRIVES).selection();
  if (chosen < 0) return;
  std::string drive = Item(IDC_DRIVES).items()[chosen];
  if (Searching()) {
    // The running search stops first; the new one starts when it has ended.
    job_->stop = true;
    nextDrive_ = drive;
    return;
  }
  StartSearch(drive);
}

void CSaveFileChooserDialog::StartSearch(const std::string& drive) {
  drive_ = drive;
  Item(IDC_HITS).DeleteAllRows();
  exactRows_.clear();
  ShowItem(IDC_CREATE, false);
  ShowItem(IDC_SEARCHING, true);
  EnableItem(IDC_HITS, false);
  auto job = std::make_shared<SearchJob>();
  job->drive = drive;
  job->target = target_;
  job_ = job;
  ui::StartWorker(
      [job, this] {
        ChooserSink sink(*this);
        SearchDriveForFile(job->drive, job->target, job->stop, sink);
      },
      *this, ui::WM_HOST_NOTIFY, HN_PHASE, PHASE_WORK_ENDED);
}

intptr_t CSaveFileChooserDialog::OnSearchFolder(uintptr_t, intptr_t lParam) {
  if (Reporting()) SetItemText(IDC_SEARCHING, *reinterpret_cast<const std::string*>(lParam));
  return 0;
}

intptr_t CSaveFileChooserDialog::OnSearchHit(uintptr_t wParam, intptr_t lParam) {
  // A stopped search inserts nothing more, even what it found before it saw
  // the stop.
  if (!Reporting()) return 0;
  ui::Control& hits = Item(IDC_HITS);
  int position = std::min(static_cast<int>(wParam), hits.RowCount());
  const SearchHit& hit = *reinterpret_cast<const SearchHit*>(lParam);
  hits.InsertRow(position, hit.path);
  exactRows_.insert(exactRows_.begin() + position, hit.exact);
  return 0;
}

intptr_t CSaveFileChooserDialog::OnSearchEnded(uintptr_t wParam, intptr_t lParam) {
  if (wParam != HN_PHASE || lParam != PHASE_WORK_ENDED) return 0;
  job_.reset();
  if (closing_) {
    EndDialog(ui::IDCANCEL);
    return 0;
  }
  if (nextDrive_) {
    std::string drive = *nextDrive_;
    nextDrive_.reset();
    StartSearch(drive);
    return 0;
  }
  ShowItem(IDC_SEARCHING, false);
  if (EndsWithIso(target_) && Item(IDC_HITS).RowCount() == 0) ShowItem(IDC_CREATE, true);
  EnableItem(IDC_HITS, true);
  return 0;
}

void CSaveFileChooserDialog::OnCancel() {
  if (Searching()) {
    // The loop goes on until the worker's last report; then the dialog ends.
    job_->stop = true;
    nextDrive_.reset();
    closing_ = true;
    return;
  }
  EndDialog(ui::IDCANCEL);
}

void CSaveFileChooserDialog::OnCreateFile() {
  // Names the file only; it is made when a record is first saved to it.
  Item(IDC_HITS).InsertRow(0, AtDriveRoot(drive_, target_));
  exactRows_.insert(exactRows_.begin(), true);
}

void CSaveFileChooserDialog::OnFileClicked() {
  if (Searching()) return;
  int row = Item(IDC_HITS).FirstSelectedRow();
  if (row < 0) return;   // a click beside the rows chooses nothing
  // A path shown with the replacement mark names no file: it stays listed,
  // so the user sees the file is there, and cannot be taken.
  if (row >= static_cast<int>(exactRows_.size()) || !exactRows_[row]) return;
  file = Item(IDC_HITS).CellText(row, 0);
  EndDialog(ui::IDOK);
}
