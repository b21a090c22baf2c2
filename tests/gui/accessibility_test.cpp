// What a screen reader or a desktop test reads of the wx backend's windows
// on the accessibility bus: a report list's header, cells and selection, the
// names of edits, combo boxes and lists, and password edits that keep their
// text to themselves. The test runs on a session bus of its own; a reader
// process beside it (atspi_dump.py) prints what the bus shows while the
// dialog's loop runs, and real mouse clicks act on the list.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/frames/sort_list.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/login_folder.h"
#include "workstation/app/main_dialog.h"
#include "platform/fs/fs.h"
#include "workstation/core/main_ids.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

// ---- what the bus shows, as the reader prints it

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  wxPoint centre() const { return wxPoint(x + width / 2, y + height / 2); }
};

struct Node {
  std::string role, name, states, text;
  Box box;
  bool Has(const std::string& state) const { return ("," + states + ",").find("," + state + ",") != std::string::npos; }
};

struct Header {
  std::string caption;
  Box box;
};

struct CellSeen {
  int row = 0, column = 0;
  std::string text;
  bool selected = false;
  Box box;
};

// One table the reader printed: a report list.
struct Table {
  std::string name;
  std::vector<Header> headers;
  std::vector<CellSeen> cells;

  const CellSeen* At(int row, int column) const {
    for (const auto& c : cells)
      if (c.row == row && c.column == column) return &c;
    return nullptr;
  }
  std::string Text(int row, int column) const {
    const CellSeen* c = At(row, column);
    return c ? c->text : "<no cell>";
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const auto& h : headers) out.push_back(h.caption);
    return out;
  }
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (const auto& c : cells)
      if (c.column == 0 && c.selected) rows.push_back(c.row);
    return rows;
  }
  // Column 0's texts from the top.
  std::vector<std::string> FirstColumn() const {
    std::vector<std::string> out;
    for (const auto& c : cells)
      if (c.column == 0) out.push_back(c.text);
    return out;
  }
};

struct BusView {
  std::vector<Node> nodes;
  std::vector<Table> tables;
  std::string raw;

  const Node* Find(const std::string& role, const std::string& name) const {
    for (const auto& n : nodes)
      if (n.role == role && n.name == name) return &n;
    return nullptr;
  }
  const Table* TableNamed(const std::string& name) const {
    for (const auto& t : tables)
      if (t.name == name) return &t;
    return nullptr;
  }
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

Box ParseBox(const std::string& text) {
  Box b;
  std::sscanf(text.c_str(), "%d,%d,%d,%d", &b.x, &b.y, &b.width, &b.height);
  return b;
}

BusView Parse(const std::string& printed) {
  BusView view;
  view.raw = printed;
  std::stringstream in(printed);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f = Split(line);
    if (f.size() >= 7 && f[0] == "N") {
      view.nodes.push_back(Node{f[2], f[3], f[4], f[6], ParseBox(f[5])});
      if (f[2] == "table" || f[2] == "tree table") view.tables.push_back(Table{f[3], {}, {}});
    } else if (f.size() >= 4 && f[0] == "H" && !view.tables.empty()) {
      view.tables.back().headers.push_back(Header{f[2], ParseBox(f[3])});
    } else if (f.size() >= 6 && f[0] == "C" && !view.tables.empty()) {
      view.tables.back().cells.push_back(CellSeen{std::stoi(f[1]), std::stoi(f[2]), f[3], f[4] == "1", ParseBox(f[5])});
    }
  }
  return view;
}

// The reader, run beside the dialog's loop (it talks to this process over
// the bus, which the loop serves). On a busy machine the reader's own first
// call to the accessibility bus can go unanswered, and the bus library then
// ends it; such a reader is started again, a few times at most.
class BusReader {
 public:
  void Start() {
    ++starts_;
    std::string command = std::string(TAVRIN_SYSTEM_PYTHON) + " " + TAVRIN_SOURCE_DIR + "/tests/gui/atspi_dump.py " +
                          std::to_string(getpid()) + " 2>&1";
    printed_ = std::async(std::launch::async, [command] {
      std::string out;
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
      }
      return out;
    });
  }
  // True once the reader has printed everything; view() then holds it.
  bool Done() {
    if (!printed_.valid()) return true;
    if (printed_.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) return false;
    std::string printed = printed_.get();
    if (printed.find("Couldn't connect to accessibility bus") != std::string::npos && starts_ < kMostStarts) {
      std::fprintf(stderr, "the reader did not reach the accessibility bus; it starts again\n");
      Start();
      return false;
    }
    view_ = Parse(printed);
    return true;
  }
  const BusView& view() const { return view_; }

 private:
  static constexpr int kMostStarts = 3;
  std::future<std::string> printed_;
  BusView view_;
  int starts_ = 0;
};

// Starts a reading and waits for it inside the loop.
void ReadBus(Driver& drive, BusReader& reader) {
  drive.Then([&reader](DialogWindow&) { reader.Start(); }).Until([&reader](DialogWindow&) { return reader.Done(); });
}

// A real click of the left button at a point of the screen.
void ClickAt(wxPoint screen) {
  wxUIActionSimulator mouse;
  mouse.MouseMove(screen);
  mouse.MouseClick();
}

// ---- a dialog with one control of each named kind and a sortable list

enum {
  IDC_TITLE_LABEL = 1001,
  IDC_TITLE = 1002,
  IDC_SECRET_LABEL = 1003,
  IDC_SECRET = 1004,
  IDC_KIND_LABEL = 1005,
  IDC_KIND = 1006,
  IDC_HOLDINGS_LABEL = 1007,
  IDC_HOLDINGS = 1008,
  IDC_HITS_LABEL = 1009,
  IDC_HITS = 1010,
  IDC_UNNAMED = 1011,
};

class CReadableDialog : public ui::Dialog {
 public:
  CReadableDialog() : Dialog("CReadableDialog", "读屏测试", ui::Rect{20, 20, 560, 400}) {
    using ui::Kind;
    Add(Kind::Static, IDC_TITLE_LABEL, {10, 14, 60, 20}, "题名");
    Add(Kind::Edit, IDC_TITLE, {80, 10, 200, 26}, "红楼梦");
    Add(Kind::Static, IDC_SECRET_LABEL, {290, 14, 60, 20}, "口令");
    Add(Kind::Edit, IDC_SECRET, {350, 10, 120, 26}, "mima123", ui::kPassword);
    Add(Kind::Static, IDC_KIND_LABEL, {10, 48, 60, 20}, "文献类型");
    Add(Kind::ComboBox, IDC_KIND, {80, 44, 200, 30}, "", ui::kDropList).SetItems({"图书", "期刊"});
    Add(Kind::Static, IDC_HOLDINGS_LABEL, {290, 48, 60, 20}, "馆藏");
    Add(Kind::ListBox, IDC_HOLDINGS, {350, 44, 180, 60}).SetItems({"总馆", "分馆"});
    Add(Kind::Static, IDC_HITS_LABEL, {10, 112, 100, 20}, "检索结果");
    // The program's list font: its rows fit the list model's row height.
    Add(Kind::ListView, IDC_HITS, {10, 134, 520, 180}, "", ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect)
        .SetFont(ui::Font{"宋体", 12});
    // A label comes before this one only in the window, not in the table.
    Add(Kind::Edit, IDC_UNNAMED, {10, 330, 200, 26});
    hits.Attach(*this, IDC_HITS);
    hits.AddColumns("记录ID,0;题名,220;出版时间,160");
    hits.AddRow({"r1", "围城", "1947"});
    hits.AddRow({"r2", "呐喊", "1923"});
    hits.AddRow({"r3", "边城", "1934"});
    hits.SetCellColors(1, 1, ui::Rgb(255, 255, 255), ui::Rgb(200, 0, 0));
    for (auto code : {ui::Notify::Clicked, ui::Notify::SelChanged, ui::Notify::ColumnClicked,
                      ui::Notify::RightClicked, ui::Notify::DoubleClicked})
      Bind(IDC_HITS, code, [this](const ui::Event& e) {
        int where = e.code == ui::Notify::ColumnClicked ? e.subItem : e.item;
        events.push_back(std::string(ui::NotifyName(e.code)) + ":" + std::to_string(where));
      });
  }

  common::CSortListCtrl hits;
  std::vector<std::string> events;
};

// GBK literals of the sources, as the bus (UTF-8) shows them.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(GuiAccessibility, TheReportListReadsAsATableWithItsHeaderCellsAndSelection) {
  REQUIRE_DISPLAY();
  CReadableDialog d;
  BusReader shown, clicked, sorted;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); });
  ReadBus(drive, shown);
  drive.Then([&](DialogWindow&) {
    const Table* table = shown.view().TableNamed(Utf8(u8"检索结果"));
    ASSERT_NE(nullptr, table) << shown.view().raw;
    // The hidden column (width 0) is not shown.
    EXPECT_EQ((std::vector<std::string>{Utf8(u8"题名"), Utf8(u8"出版时间")}), table->Captions());
    EXPECT_EQ(Utf8(u8"围城"), table->Text(0, 0));
    EXPECT_EQ(Utf8(u8"1947"), table->Text(0, 1));
    EXPECT_EQ(Utf8(u8"呐喊"), table->Text(1, 0));
    EXPECT_EQ(Utf8(u8"1923"), table->Text(1, 1));
    EXPECT_TRUE(table->SelectedRows().empty());
    // The header and the rows have the heights the list model's cell
    // rectangles assume.
    ASSERT_EQ(2u, table->headers.size());
    EXPECT_EQ(20, table->headers[0].box.height);
    const CellSeen* first = table->At(0, 0);
    const CellSeen* second = table->At(1, 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(17, second->box.y - first->box.y);
    // The cell's text area starts below the row's grid line.
    int belowHeader = first->box.y - (table->headers[0].box.y + 20);
    EXPECT_TRUE(belowHeader >= 0 && belowHeader <= 2) << belowHeader;
    ClickAt(second->box.centre());
  });
  drive.Until([&](DialogWindow&) { return d.Item(IDC_HITS).RowSelected(1); });
  ReadBus(drive, clicked);
  drive.Then([&](DialogWindow&) {
    const Table* table = clicked.view().TableNamed(Utf8(u8"检索结果"));
    ASSERT_NE(nullptr, table) << clicked.view().raw;
    EXPECT_EQ(std::vector<int>{1}, table->SelectedRows());
    // A click on the first column's header sorts by it (the model's column 1).
    ClickAt(table->headers[0].box.centre());
  });
  drive.Until([&](DialogWindow&) { return d.hits.sortColumn() == 1; });
  ReadBus(drive, sorted);
  drive.Then([&](DialogWindow&) {
    const Table* table = sorted.view().TableNamed(Utf8(u8"检索结果"));
    ASSERT_NE(nullptr, table) << sorted.view().raw;
    // Bytewise GBK order: 边 (B1DF) before 呐 (C4C5) before 围 (CEA7).
    EXPECT_EQ((std::vector<std::string>{Utf8(u8"边城"), Utf8(u8"呐喊"), Utf8(u8"围城")}), table->FirstColumn());
    EXPECT_EQ(Utf8(u8"1923"), table->Text(1, 1));
    // The selection moved with its row.
    EXPECT_EQ(std::vector<int>{1}, table->SelectedRows());
    // Right and double clicks, with the row under the mouse.
    wxUIActionSimulator mouse;
    mouse.MouseMove(table->At(2, 0)->box.centre());
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    mouse.MouseMove(table->At(0, 1)->box.centre());
    mouse.MouseDblClick();
  });
  drive.Until([&](DialogWindow&) { return d.events.size() >= 8; });
  drive.Then([&](DialogWindow&) { d.EndDialog(ui::IDOK); });
  drive.Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_TRUE(drive.finished());
  EXPECT_TRUE(d.hits.ascending());
  EXPECT_EQ("r2", d.Item(IDC_HITS).CellText(1, 0));
  std::vector<std::string> expected = {
      "selection changed:1", "clicked:1", "column clicked:1",
      // The right click selects the row it is on first.
      "selection changed:2", "right-clicked:2",
      "selection changed:0", "clicked:0", "double-clicked:0"};
  EXPECT_EQ(expected, d.events);
}

TEST(GuiAccessibility, ControlsAreNamedByTheLabelBeforeThemAndPasswordsStayHidden) {
  REQUIRE_DISPLAY();
  CReadableDialog d;
  BusReader reader;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); });
  ReadBus(drive, reader);
  drive.Then([&](DialogWindow&) { d.EndDialog(ui::IDOK); });
  drive.Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  ASSERT_TRUE(drive.finished());
  const BusView& view = reader.view();

  struct Named {
    const char* role;
    const char8_t* name;
  };
  for (const Named& n : {Named{"text", u8"题名"}, Named{"password text", u8"口令"}, Named{"combo box", u8"文献类型"},
                         Named{"table", u8"馆藏"}, Named{"table", u8"检索结果"}}) {
    SCOPED_TRACE(Utf8(n.name));
    EXPECT_NE(nullptr, view.Find(n.role, Utf8(n.name))) << view.raw;
  }
  const Node* title = view.Find("text", Utf8(u8"题名"));
  ASSERT_NE(nullptr, title);
  EXPECT_EQ(Utf8(u8"红楼梦"), title->text);
  // The password's text is never on the bus, whatever reads it.
  const Node* secret = view.Find("password text", Utf8(u8"口令"));
  ASSERT_NE(nullptr, secret);
  EXPECT_EQ(std::string::npos, view.raw.find("mima123"));
  EXPECT_EQ(std::string::npos, secret->text.find("mima"));
  // An edit with no label just before it in the table (a list is there) has
  // no name, not the caption of a label further up.
  EXPECT_EQ(nullptr, view.Find("text", Utf8(u8"检索结果")));
  EXPECT_NE(nullptr, view.Find("text", ""));
}

TEST(GuiAccessibility, TheLoginScreensEditsAreFoundByTheirNames) {
  REQUIRE_DISPLAY();
  using namespace workstation;
  gui_test::LoginScreenFolder folder;
  ASSERT_TRUE(folder.ok());

  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  BusReader reader;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown() && w.WidgetOf(IDC_USERNAME)->IsShown(); })
      .Then([&](DialogWindow&) {
        dialog.SetItemText(IDC_USERNAME, "zhang");
        dialog.SetItemText(IDC_PASSWORD, "pw4711");
      });
  ReadBus(drive, reader);
  drive.Then([](DialogWindow& w) { w.frame()->Close(); });
  drive.Start();
  EXPECT_EQ(ui::IDCANCEL, dialog.DoModal());
  ASSERT_TRUE(drive.finished());

  const BusView& view = reader.view();
  const Node* user = view.Find("text", Utf8(u8"用户名"));
  ASSERT_NE(nullptr, user) << view.raw;
  EXPECT_EQ("zhang", user->text);
  EXPECT_TRUE(user->Has("showing"));
  const Node* password = view.Find("password text", Utf8(u8"密码"));
  ASSERT_NE(nullptr, password) << view.raw;
  EXPECT_TRUE(password->Has("showing"));
  EXPECT_EQ(std::string::npos, view.raw.find("pw4711"));
  EXPECT_NE(nullptr, view.Find("push button", Utf8(u8"登录")));
}

}  // namespace
