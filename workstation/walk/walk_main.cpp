// tavrin_walk: the cataloguer's road through the real main program without
// a display, for machines that have none: log in, search a title, look at
// the record and its authors, type the class number, submit the holding
// (union cataloguing) or choose original cataloguing, save the bibliographic
// and the authority record. Each step is printed in the user's words, numbered
// from FIRST (default 1), with what the program showed; a step that did not
// hold is printed with the reason, and the exit status is then 1.
//   tavrin_walk APP_DIR USER PASSWORD CAPTION TITLE CLASS_NUMBER
//               [--original] [--notice] [--first-step FIRST]
// CAPTION is the main window's title once the workspace is entered.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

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

std::string Gbk(const std::string& utf8) { return text::Utf8ToGbkLossy(utf8); }
std::string Shown(const std::string& gbk) { return text::GbkToUtf8(gbk); }

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

const MainState& StateOf(ui::Dialog& d) { return static_cast<CMainDialog&>(d).state(); }

// The content of the first row of the record list whose tag is tag.
std::string FieldContent(ui::Dialog& d, int list, const std::string& tag) {
  ui::Control& rows = d.Item(list);
  for (int r = 0; r < rows.RowCount(); ++r)
    if (rows.CellText(r, 0) == tag) return rows.CellText(r, 2);
  return {};
}

// The message boxes shown since the step began, as "[title] text" each.
std::string BoxesSince(size_t first) {
  std::string shown;
  const auto& boxes = hl::MessageBoxes();
  for (size_t i = first; i < boxes.size(); ++i)
    shown += (shown.empty() ? "" : "; ") + ("[" + boxes[i].title + "] " + OneLine(boxes[i].text));
  return shown;
}

bool BoxSaysSaved(size_t first) {
  const auto& boxes = hl::MessageBoxes();
  for (size_t i = first; i < boxes.size(); ++i)
    if (boxes[i].text.find("已正确保存") != std::string::npos) return true;
  return false;
}

struct Outcome {
  bool held;
  std::string shown;   // GBK: what the program showed
};

// The steps as they are reached: a step's title when its first action runs,
// its outcome once its last one has; a step left open when the run ends did
// not hold.
class Walk {
 public:
  explicit Walk(int first) : next_(first) {}

  // Queues the step's title, its actions and its check of what the program
  // showed then.
  void Step(hl::Script& s, std::string title, const std::function<void(hl::Script&)>& actions,
            std::function<Outcome(ui::Dialog&)> check) {
    s.Do([this, title = std::move(title)](ui::Dialog&) { Begin(title); });
    actions(s);
    s.Do([this, check = std::move(check)](ui::Dialog& d) { End(check(d)); });
  }

  size_t boxesAtStart() const { return boxesAtStart_; }

  // After the run: the step left open, if any, with the run's failures.
  bool Finish() {
    if (open_) {
      std::string why;
      for (const std::string& failure : hl::Failures()) why += (why.empty() ? "" : "; ") + Shown(failure);
      if (why.empty()) why = "the program ended before the step was done";
      if (const std::string boxes = BoxesSince(boxesAtStart_); !boxes.empty())
        why += "; the program said " + Shown(boxes);
      std::printf("    FAILED: %s\n", why.c_str());
      failed_ = true;
    }
    return !failed_;
  }

 private:
  void Begin(const std::string& title) {
    std::printf("%2d. %s\n", next_++, Shown(title).c_str());
    std::fflush(stdout);
    open_ = true;
    boxesAtStart_ = hl::MessageBoxes().size();
  }
  void End(const Outcome& outcome) {
    open_ = false;
    std::printf("    %s%s\n", outcome.held ? "-> " : "FAILED: ", Shown(outcome.shown).c_str());
    failed_ = failed_ || !outcome.held;
  }

  int next_;
  bool open_ = false;
  bool failed_ = false;
  size_t boxesAtStart_ = 0;
};

struct Arguments {
  std::string appDir, user, password, caption, title, classNumber;
  bool original = false, notice = false;
  int firstStep = 1;
};

bool Parse(int argc, char** argv, Arguments& a) {
  if (argc < 7) return false;
  a = {argv[1], argv[2], argv[3], argv[4], argv[5], argv[6]};
  for (int i = 7; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--original") a.original = true;
    else if (arg == "--notice") a.notice = true;
    else if (arg == "--first-step" && i + 1 < argc) a.firstStep = std::atoi(argv[++i]);
    else return false;
  }
  return true;
}

void QueueRoad(hl::Script& s, Walk& walk, const Arguments& a) {
  s.Expect("CMainDialog");
  const std::string caption = Gbk(a.caption);
  walk.Step(
      s, "Log in as " + Gbk(a.user) + " with the password " + Gbk(a.password),
      [&](hl::Script& s) {
        s.Type(IDC_USERNAME, Gbk(a.user)).Type(IDC_PASSWORD, Gbk(a.password)).Click(IDC_LOGIN);
        s.Expect(a.notice ? "CNoticeDialog" : caption);
      },
      [notice = a.notice](ui::Dialog& d) -> Outcome {
        if (notice) return {true, "the project server takes the log-in and has a notice for this account: "
                                  + OneLine(d.GetItemText(2001))};
        return {true, "the workspace opens: " + d.caption()};
      });
  if (a.notice)
    walk.Step(
        s, "Close the notice without ticking 已阅 (it comes again at the next log-in)",
        [&](hl::Script& s) { s.Click(ui::IDCANCEL).Expect(caption); },
        [](ui::Dialog& d) -> Outcome { return {true, "the workspace opens: " + d.caption()}; });
  walk.Step(
      s, "Search the NII catalogue (检索记录（NII）) for the title " + Gbk(a.title),
      [&](hl::Script& s) {
        s.Command(ID_SEARCH_NII).Expect("CSearchExpressionDialog").Type(keygbk::IDC_TERM1, Gbk(a.title));
        s.Click(ui::IDOK).Expect("CMainDialog");
      },
      [](ui::Dialog& d) -> Outcome {
        return {d.Item(IDC_BIB_FIELDS).RowCount() > 0,
                d.GetItemText(IDC_PANE_STATEMENT) + "  " + d.GetItemText(IDC_HIT_COUNT) +
                    " (one hit is fetched and converted at once)"};
      });
  walk.Step(
      s, "Look at the converted record and its authors", [](hl::Script&) {},
      [](ui::Dialog& d) -> Outcome {
        const int fields = d.Item(IDC_BIB_FIELDS).RowCount();
        const int authors = d.Item(IDC_AUTHORS).RowCount();
        std::string shown = "the CNMARC record has " + std::to_string(fields) + " fields, 200 reads \"" +
                            FieldContent(d, IDC_BIB_FIELDS, "200") + "\"; " + std::to_string(authors) +
                            (authors == 1 ? " author record: " : " author records, the first: ") +
                            d.Item(IDC_AUTHORS).CellText(0, 1);
        return {fields > 0 && authors > 0, shown};
      });
  walk.Step(
      s, "Type the class number " + Gbk(a.classNumber) + " below the record",
      [&](hl::Script& s) { s.Type(IDC_CLASS_NUMBER, Gbk(a.classNumber)); },
      [want = Gbk(a.classNumber)](ui::Dialog& d) -> Outcome {
        return {d.GetItemText(IDC_CLASS_NUMBER) == want, "the class number field holds " + d.GetItemText(IDC_CLASS_NUMBER)};
      });
  if (a.original) {
    walk.Step(
        s, "Choose original cataloguing (原始编目): the record becomes the library's own",
        [](hl::Script& s) { s.Command(ID_ORIGINAL); },
        [](ui::Dialog& d) -> Outcome {
          const bool saving = StateOf(d).commands.Enabled(ID_SAVE_BIB);
          return {saving, "035, 100 and 801 are rewritten for it, 801 now reads \"" +
                              FieldContent(d, IDC_BIB_FIELDS, "801") + "\"; 提交馆藏（NII） is off, " +
                              (saving ? "保存书目 on" : "保存书目 off too")};
        });
  } else {
    walk.Step(
        s, "Submit the holding to the NII server (提交馆藏（NII）)",
        [](hl::Script& s) { s.Command(ID_SUBMIT_HOLDINGS).Expect("CMainDialog"); },
        [](ui::Dialog& d) -> Outcome {
          const std::string statement = d.GetItemText(IDC_PANE_STATEMENT);
          return {statement.find("成功") != std::string::npos, statement};
        });
  }
  const std::string where = a.original ? "the temporary database" : "the exchange file";
  walk.Step(
      s, "Save the bibliographic record (保存书目) into " + where,
      [](hl::Script& s) { s.Command(ID_SAVE_BIB).Expect("CMainDialog"); },
      [&walk](ui::Dialog&) -> Outcome {
        const size_t first = walk.boxesAtStart();
        return {BoxSaysSaved(first), "the program says " + BoxesSince(first)};
      });
  walk.Step(
      s, "Save the author's authority record (保存规范, on the authority record's tab) into " + where,
      [](hl::Script& s) { s.SelectTab(IDC_TAB, 1).Command(ID_SAVE_AUTH).Expect("CMainDialog"); },
      [&walk](ui::Dialog&) -> Outcome {
        const size_t first = walk.boxesAtStart();
        return {BoxSaysSaved(first), "the program says " + BoxesSince(first)};
      });
  s.Close();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments a;
  if (!Parse(argc, argv, a)) {
    std::fprintf(stderr,
                 "usage: tavrin_walk APP_DIR USER PASSWORD CAPTION TITLE CLASS_NUMBER [--original] [--notice]"
                 " [--first-step FIRST]\n");
    return 2;
  }
  std::error_code entered;
  std::filesystem::current_path(a.appDir, entered);
  if (entered) {
    std::fprintf(stderr, "%s: %s\n", a.appDir.c_str(), entered.message().c_str());
    return 1;
  }
  Walk walk(a.firstStep);
  hl::Script s;
  QueueRoad(s, walk, a);
  hl::Start(s);
  // The folder as the program names it (the command line is the disk's text).
  CMainDialog dialog(DecideStart(fs::FromDiskMarked(a.appDir), {}));
  dialog.DoModal();
  return walk.Finish() ? 0 : 1;
}
