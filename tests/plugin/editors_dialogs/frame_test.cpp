// What the six field editors share with every dialog plug-in: the cancel
// answer, the layout and font of the delivered Control/Screen.CFG, and the
// warning when that file is missing.
#include <gtest/gtest.h>

#include "common/layout_files.h"
#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

using editor_test::RunEditor;
using editor_test::RunEditorArgument;
using editor_test::Steps;
using testing_support::TempAppDir;

// One row of the table the four tests loop over. The field is the text handed to the plug-in, and
// the missing-layout test also compares the answer with it, so the change has to leave a text that
// differs from the field.
struct Editor {
  const char* name;
  const char* caption;
  std::string field;
  int list;        // the control that takes the screen-size font last
  std::vector<std::string> tail;   // pieces after the field text, before size and switch
  // A first action that changes the field, so a cancel has something to drop.
  std::function<void(Steps&)> change;
};

// The table is built on the first call and shared by reference afterwards. A row added here runs
// through every test below, so it needs a change that works with the script's controls and a list
// id whose font can be read.
const std::vector<Editor>& Editors() {
  static const std::vector<Editor> editors = {
      {"TavrinTagHAD", "头标区编辑", "01234nam0 2200289   45  ", 1016, {},
       [](Steps& s) { s.Pick(1016, "c=修改过的记录"); }},
      {"TavrinTag100", "100字段编辑", "  @a20150310d2015    km y0jpny0103    ea", 1028, {},
       [](Steps& s) { s.Type(1009, "1999").Focus(1013); }},
      {"TavrinTag105", "105字段编辑", "  @a        000yy", 1018, {}, [](Steps& s) { s.Pick(1018, "a=图(illustrations)"); }},
      {"TavrinTag106", "106字段编辑", "  @ar", 1006, {}, [](Steps& s) { s.Pick(1006, "d=大型印刷品"); }},
      {"TavrinTag110", "110字段编辑", "  @aafaa   0yy0", 1022, {}, [](Steps& s) { s.Pick(1022, "c=报纸"); }},
      {"TavrinTagGBK", "变长字段编辑", "2001 @a题名", 1008, {"Books"}, [](Steps& s) { s.Type(1008, "@a改"); }},
  };
  return editors;
}

// The order is fixed: field text, the editor's own tail, size level, switch. For TavrinTagGBK at
// size "2" this gives {"2001 @a题名", "Books", "2", "0"}; the application folder is not among them,
// because RunEditor puts it in front.
std::vector<std::string> Pieces(const Editor& e, const std::string& size) {
  std::vector<std::string> pieces = {e.field};
  pieces.insert(pieces.end(), e.tail.begin(), e.tail.end());
  pieces.push_back(size);
  pieces.push_back("0");
  return pieces;
}

TEST(EditorFrame, CancelEscAndTheCloseBoxDropEveryChange) {
  TempAppDir app(true);
  for (const auto& e : Editors()) {
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(std::string(e.name) + " way " + std::to_string(way));
      Steps steps;
      e.change(steps);
      if (way == 0) steps.Cancel();
      if (way == 1) steps.Esc();
      if (way == 2) steps.CloseBox();
      auto run = RunEditor(app, e.name, Pieces(e, "0"), steps);
      // The whole answer is compared, so neither the old field text nor the changed one may come
      // back with the cancel mark.
      EXPECT_EQ("$QRN$C=放弃", run.answer);
      EXPECT_TRUE(run.failures.empty());
    }
  }
}

// The expected numbers come from the same Screen.CFG the plug-in reads, under the key "--" plus
// the plug-in name, so a changed layout needs no change here. The level goes to the reader as a
// number and to the plug-in as a text piece.
TEST(EditorFrame, ALevelOfTheDeliveredLayoutPlacesTheDialogAndSetsItsFont) {
  TempAppDir app(true);
  for (const auto& e : Editors()) {
    for (int level : {0, 2, 3}) {
      SCOPED_TRACE(std::string(e.name) + " level " + std::to_string(level));
      auto rows = common::ReadScreenRows(app.File("Control/Screen.CFG"), std::string("--") + e.name, level);
      ASSERT_TRUE(rows);
      // Guards front() below, and keeps a nearly empty section from satisfying the loop over the
      // rows.
      ASSERT_GT(rows->size(), 5u);
      const common::ScreenRow& window = rows->front();
      ASSERT_TRUE(window.window);
      // The step below fills these by reference while the dialog is open inside RunEditor. They
      // must be declared outside the lambda and hold no result until that call returns.
      ui::Rect shown, ok, list;
      std::optional<ui::Font> okFont, listFont;
      std::string caption;
      Steps steps;
      steps.Do([&](ui::Dialog& d) {
        shown = d.rect();
        ok = d.Item(ui::IDOK).rect();
        list = d.Item(e.list).rect();
        okFont = d.Item(ui::IDOK).font();
        listFont = d.Item(e.list).font();
        caption = d.caption();
      });
      auto run = RunEditor(app, e.name, Pieces(e, std::to_string(level)), steps.Cancel());
      EXPECT_EQ(e.caption, caption);
      EXPECT_EQ(window.width, shown.width);
      EXPECT_EQ(window.height, shown.height);
      for (const auto& row : *rows) {
        if (row.id == ui::IDOK) { EXPECT_EQ((ui::Rect{row.left, row.top, row.width, row.height}), ok); }
        if (row.id == e.list) { EXPECT_EQ((ui::Rect{row.left, row.top, row.width, row.height}), list); }
        // Every placed control lies inside the window's client area (the
        // window row's size).
        if (!row.window) { EXPECT_LE(row.left + row.width, window.width) << row.id; }
        if (!row.window) { EXPECT_LE(row.top + row.height, window.height) << row.id; }
      }
      // Both stay empty if the step never ran or a control has no font, so this must hold before
      // they are dereferenced.
      ASSERT_TRUE(okFont && listFont);
      EXPECT_EQ(common::FontHeightForLevel(level), okFont->pixelHeight);
      EXPECT_EQ(common::FontHeightForLevel(level), listFont->pixelHeight);
      EXPECT_EQ("宋体", listFont->face);
      EXPECT_TRUE(run.boxes.empty());
    }
  }
}

TEST(EditorFrame, WithoutScreenCfgTheWarningComesFirstAndTheDialogStillWorks) {
  TempAppDir app;   // no delivered files
  for (const auto& e : Editors()) {
    SCOPED_TRACE(e.name);
    Steps steps;
    e.change(steps);
    auto run = RunEditor(app, e.name, Pieces(e, "2"), steps.Ok());
    EXPECT_EQ(0u, run.answer.rfind("$QRN$C=", 0));
    EXPECT_NE("$QRN$C=" + e.field, run.answer);
    // Together the three answer checks show that OK returned a field, that it carries the change,
    // and that it is no cancel.
    EXPECT_NE("$QRN$C=放弃", run.answer);
    // Exactly one box for the whole run, which also makes boxes[0] valid.
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_EQ("系统异常 MAIN-019", run.boxes[0].title);
    EXPECT_EQ("读取配置文件失败-Screen.CFG！", run.boxes[0].text);
    EXPECT_EQ(ui::MB_ICONWARNING, run.boxes[0].style);
    EXPECT_TRUE(run.failures.empty());
  }
}

TEST(EditorFrame, MissingPiecesAndANonNumericLevelOpenAnEmptyField) {
  TempAppDir app(true);
  for (const auto& e : Editors()) {
    SCOPED_TRACE(e.name);
    // The argument is the bare folder with no separator behind it, hence the call that takes the
    // argument as given.
    auto bare = RunEditorArgument(app, e.name, app.path(), Steps().Cancel());
    EXPECT_EQ("$QRN$C=放弃", bare.answer);
    auto odd = RunEditor(app, e.name, Pieces(e, "x"), Steps().Cancel());
    EXPECT_EQ("$QRN$C=放弃", odd.answer);
    EXPECT_TRUE(bare.failures.empty() && odd.failures.empty());
  }
}

}  // namespace
