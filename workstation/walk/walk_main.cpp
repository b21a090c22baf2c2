// tavrin_walk: the cataloguer's road through the real main program without
// a display, for machines that have none: log in, search a title, show the
// record and its authors, submit the holding (union cataloguing) or choose
// original cataloguing, save the bibliographic and the authority record.
// Each step's outcome and every message box are printed.
//   tavrin_walk APP_DIR USER PASSWORD CAPTION TITLE CLASS_NUMBER [--original]
// CAPTION is the main window's title once the workspace is entered.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/disk_names.h"
#include "platform/text/gbk.h"
#include "platform/ui/headless/script.h"
#include "platform/ui/ui.h"
#include "editors/TavrinKeyGBK/search_ids.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"

namespace {

namespace hl = ui::headless;
using namespace workstation;

std::string Gbk(const char* utf8) { return text::Utf8ToGbkLossy(utf8); }
std::string Shown(const std::string& gbk) { return text::GbkToUtf8(gbk); }

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

const MainState& StateOf(ui::Dialog& d) { return static_cast<CMainDialog&>(d).state(); }

void Say(const char* step, const std::string& outcomeGbk) {
  std::printf("%-28s %s\n", step, Shown(outcomeGbk).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr,
                 "usage: tavrin_walk APP_DIR USER PASSWORD CAPTION TITLE CLASS_NUMBER [--original] [--notice]\n");
    return 2;
  }
  const std::string appDir = argv[1];
  bool original = false, notice = false;
  for (int i = 7; i < argc; ++i) {
    original = original || std::string(argv[i]) == "--original";
    notice = notice || std::string(argv[i]) == "--notice";
  }
  std::error_code entered;
  std::filesystem::current_path(appDir, entered);
  if (entered) {
    std::fprintf(stderr, "%s: %s\n", appDir.c_str(), entered.message().c_str());
    return 1;
  }
  hl::Script s;
  s.Expect("CMainDialog").Type(IDC_USERNAME, Gbk(argv[2])).Type(IDC_PASSWORD, Gbk(argv[3])).Click(IDC_LOGIN);
  // The server's notice for the account, read and closed unticked.
  if (notice)
    s.Expect("CNoticeDialog").Do([](ui::Dialog& d) { Say("notice", d.GetItemText(2001)); }).Click(ui::IDCANCEL);
  s.Expect(Gbk(argv[4])).Do([](ui::Dialog& d) { Say("log-in", d.caption()); });
  s.Command(ID_SEARCH_NII).Expect("CSearchExpressionDialog").Type(keygbk::IDC_TERM1, Gbk(argv[5])).Click(ui::IDOK);
  s.Expect("CMainDialog").Do([](ui::Dialog& d) {
    Say("search", d.GetItemText(IDC_PANE_STATEMENT) + "  " + d.GetItemText(IDC_HIT_COUNT));
    Say("record", std::to_string(d.Item(IDC_BIB_FIELDS).RowCount()) + " rows, " +
                      std::to_string(d.Item(IDC_AUTHORS).RowCount()) + " authors");
  });
  s.Type(IDC_CLASS_NUMBER, Gbk(argv[6]));
  if (original) {
    s.Command(ID_ORIGINAL).Do([](ui::Dialog& d) { Say("original cataloguing", StateOf(d).commands.mode()); });
  } else {
    s.Command(ID_SUBMIT_HOLDINGS).Expect("CMainDialog").Do([](ui::Dialog& d) {
      Say("holdings", d.GetItemText(IDC_PANE_STATEMENT));
    });
  }
  s.Command(ID_SAVE_BIB).Expect("CMainDialog");
  s.SelectTab(IDC_TAB, 1).Command(ID_SAVE_AUTH).Close();
  hl::Start(s);
  // The folder as the program names it (the command line is the disk's text).
  CMainDialog dialog(DecideStart(fs::FromDiskMarked(appDir), {}));
  dialog.DoModal();
  for (const hl::ShownBox& box : hl::MessageBoxes()) Say("box", "[" + box.title + "] " + OneLine(box.text));
  for (const std::string& failure : hl::Failures()) std::printf("walk failed: %s\n", Shown(failure).c_str());
  return hl::Failures().empty() ? 0 : 1;
}
