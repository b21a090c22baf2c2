// One dialog with a control of every kind, Chinese captions, drawn by the wx
// backend; its screenshot goes to the build folder.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <fstream>
#include <set>

#include "platform/ui/ui.h"
#include "platform/ui/wx/install.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::Kind;
using ui::wxb::DialogWindow;

// Drives three modal dialogs and compares what the model holds with what the wx widgets show. Each
// test queues its steps on a Driver, starts it, and then blocks in DoModal while the steps run
// inside the dialog's loop, the last of them calling EndDialog. Steps read the toolkit side
// through the DialogWindow they are given and hand results out through captured locals, which are
// checked once DoModal returns. The first test also changes the application folder, a setting
// outside the dialog, and sets it again afterwards.
const ui::Font kFont{"宋体", 14, false};

// Control ids are plain numbers that the first test repeats (100 picture, 103 tipped edit, 105
// multi-line edit, 115 tabs, 119 and 120 the up-down pair), so renumbering here means changing the
// checks there.
class CAllControlsDialog : public ui::Dialog {
 public:
  explicit CAllControlsDialog(std::string picture)
      : Dialog("CAllControlsDialog", "全部控件", ui::Rect{20, 20, 760, 560}), picture_(std::move(picture)) {}

  bool OnInitDialog() override {
    SetFont(kFont);
    Add(Kind::Picture, 100, {680, 8, 64, 64}).SetImage(picture_);
    Add(Kind::Toolbar, 101, {8, 4, 400, 34})
        .SetButtons({{32771, "新建"}, {32772, "打开"}, {0, "", -1, true, true}, {32773, "保存", -1, false}});
    Add(Kind::Static, 102, {8, 48, 90, 22}, "题名：");
    Add(Kind::Edit, 103, {100, 46, 200, 26}, "红楼梦");
    Add(Kind::Edit, 104, {310, 46, 120, 26}, "secret", ui::kPassword);
    Add(Kind::Edit, 105, {440, 46, 220, 60}, "第一行\r\n第二行", ui::kMultiLine | ui::kWantReturn);
    Add(Kind::GroupBox, 106, {8, 80, 300, 90}, "文献类型");
    Add(Kind::Radio, 107, {20, 104, 80, 24}, "图书", ui::kGroup).SetCheck(1);
    Add(Kind::Radio, 108, {110, 104, 80, 24}, "期刊");
    Add(Kind::CheckBox, 109, {20, 136, 120, 24}, "已审核").SetCheck(1);
    Add(Kind::Button, ui::IDOK, {560, 500, 90, 30}, "确定", ui::kDefaultButton);
    Add(Kind::Button, ui::IDCANCEL, {660, 500, 90, 30}, "取消");
    Add(Kind::ComboBox, 110, {320, 112, 140, 30}, "", ui::kDropList).SetItems({"中文图书", "西文图书"});
    Item(110).SetSelection(0);
    Add(Kind::ComboBox, 111, {470, 112, 140, 30}, "北京", ui::kDropDown).SetItems({"北京", "上海"});
    Add(Kind::ListBox, 112, {8, 180, 140, 90}).SetItems({"馆藏一", "馆藏二", "馆藏三"});
    Add(Kind::CheckListBox, 113, {156, 180, 150, 90}).SetItems({"题名", "责任者"});
    Item(113).SetItemChecked(0, true);
    auto& list = Add(Kind::ListView, 114, {316, 150, 430, 130}, "", ui::kFullRowSelect | ui::kGridLines);
    list.InsertColumn(-1, {"题名", 200});
    list.InsertColumn(-1, {"责任者", 200});
    // -1 appends, so this becomes row 0 and "围城" row 1; the cell calls below count on that order.
    list.InsertRow(-1, "呐喊");
    list.SetCellText(0, 1, "鲁迅");
    list.InsertRow(-1, "围城");
    list.SetCellText(1, 1, "钱钟书");
    list.SetCellColours(1, 0, ui::Rgb(255, 255, 255), ui::Rgb(200, 0, 0));
    list.SetSortIndicator(0, true);
    Add(Kind::Tab, 115, {8, 280, 400, 120}).SetItems({"基本信息", "馆藏信息"});
    Add(Kind::Progress, 116, {8, 410, 300, 20}).SetPosition(60);
    Add(Kind::MonthCalendar, 117, {420, 290, 240, 190}).SetDate({2024, 5, 17});
    Add(Kind::DateTimePicker, 118, {8, 440, 160, 30}).SetDate({2024, 5, 17});
    Add(Kind::Edit, 119, {180, 440, 60, 26}, "3", ui::kDigitsOnly);
    auto& spin = Add(Kind::UpDown, 120, {242, 440, 20, 26});
    spin.SetRange(0, 9);
    // The position agrees with the buddy's initial text "3", so one step up within 0 to 9 must
    // give "4", which the test looks for.
    spin.SetPosition(3);
    spin.SetBuddy(119);
    Add(Kind::HyperLink, 121, {8, 480, 160, 22}, "访问主页").SetColours(ui::Rgb(0, 0, 200));
    Add(Kind::Separator, 122, {8, 474, 740, 2});
    Add(Kind::Static, 123, {180, 480, 300, 22}, "状态：就绪", ui::kSunken);
    // The tip has no rectangle of its own; it belongs to edit 103. The mark-up ends after the
    // second character, so the text splits into a bold run and a plain run.
    Add(Kind::Tooltip, 124, {}).AddTip(103, "<b>题名</b>：正题名");
    return true;
  }

 private:
  std::string picture_;
};

// Every kind the layer has, so a new kind cannot be left out of this test.
std::set<Kind> AllKinds() {
  std::set<Kind> all;
  // Walks the enum's numeric values, which relies on Static being the first kind, Tooltip the
  // last, and no gaps between them. A kind added between the two enters the set and fails the
  // comparison until the dialog has a control of it.
  for (int k = static_cast<int>(Kind::Static); k <= static_cast<int>(Kind::Tooltip); ++k) all.insert(static_cast<Kind>(k));
  return all;
}

TEST(GuiAllControls, EveryKindHasItsWidgetAndTheScreenshotIsNotBlank) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app;
  // A small picture in the application folder, named relative to it.
  {
    wxImage red(32, 32);
    red.SetRGB(wxRect(0, 0, 32, 32), 220, 30, 30);
    // Saving as PNG needs wx's PNG image handler to be registered already. A failure here leaves
    // the test before the application folder is changed.
    ASSERT_TRUE(red.SaveFile(wxString::FromUTF8(app.File("Picture.png").c_str()), wxBITMAP_TYPE_PNG));
  }
  // Must come before the dialog is shown, since "Picture.png" is looked up relative to this
  // folder.
  ui::wx_backend::SetApplicationFolder(app.path());
  CAllControlsDialog d("Picture.png");
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-all-controls.png";
  // Stays 0 if the screenshot step never runs, so the check after DoModal fails then too.
  int colours = 0;
  Driver drive;
  drive
      .Then([&](DialogWindow& w) {
        std::set<Kind> seen;
        for (int id : d.order()) {
          seen.insert(d.Item(id).kind());
          // A tooltip has no widget to find, but its kind is already recorded in the set above.
          if (d.Item(id).kind() == Kind::Tooltip) continue;
          EXPECT_NE(nullptr, w.WidgetOf(id)) << ui::KindName(d.Item(id).kind());
        }
        EXPECT_EQ(AllKinds(), seen);
        EXPECT_EQ(U8(u8"全部控件"), w.frame()->GetTitle());
        EXPECT_EQ(U8(u8"确定"), w.WidgetOf(ui::IDOK)->GetLabel());
        // The marked-up tip shows as its own popup, bold where the mark-up says.
        wxRect tipped = w.WidgetOf(103)->GetRect();
        // The middle of the edit: with the model's rectangle {100, 46, 200, 26} that is (200, 59).
        w.TrackTip(wxPoint(tipped.x + tipped.width / 2, tipped.y + tipped.height / 2));
        EXPECT_EQ(103, w.shownTipTarget());
        // The EXPECT before this does not stop the step, so a popup that failed to appear must not
        // be dereferenced.
        if (w.shownTip()) {
          ASSERT_EQ(1u, w.shownTip()->lines().size());
          ASSERT_EQ(2u, w.shownTip()->lines()[0].runs.size());
          EXPECT_EQ("题名", w.shownTip()->lines()[0].runs[0].text);
          EXPECT_TRUE(w.shownTip()->lines()[0].runs[0].bold);
          EXPECT_EQ("：正题名", w.shownTip()->lines()[0].runs[1].text);
        }
        w.HideTip();
        EXPECT_TRUE(w.WidgetOf(103)->GetToolTipText().empty()) << "no plain tip beside it";
        auto* tabs = dynamic_cast<wxNotebook*>(w.WidgetOf(115));
        // An ASSERT inside a step returns from that lambda alone; the dialog is ended in the next
        // step, not in this one.
        ASSERT_NE(nullptr, tabs);
        EXPECT_EQ(U8(u8"馆藏信息"), tabs->GetPageText(1));
        auto* picture = dynamic_cast<wxStaticBitmap*>(w.WidgetOf(100));
        ASSERT_NE(nullptr, picture);
        // A valid bitmap shows that the relative name was resolved against the temporary folder.
        EXPECT_TRUE(picture->GetBitmap().IsOk());
        // Controls sit at the model's client positions.
        EXPECT_EQ(wxPoint(100, 46), w.WidgetOf(103)->GetPosition());
        // The multi-line edit shows the model's CR LF as line breaks.
        EXPECT_EQ(U8(u8"第一行\n第二行"), dynamic_cast<wxTextCtrl*>(w.WidgetOf(105))->GetValue());
        // The up-down's step moves the position and writes its buddy.
        d.Dispatch(ui::Event{120, ui::Notify::UpDownMoved, -1, -1, +1});
      })
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(U8(u8"4"), dynamic_cast<wxTextCtrl*>(w.WidgetOf(119))->GetValue());
        // Taken before EndDialog, while the window is still up.
        colours = gui_test::SaveScreenshot(w, shot);
        d.EndDialog(ui::IDOK);
      })
      .Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  // The folder setting outlives the dialog, so it is pointed back at the built application before
  // later tests run.
  ui::wx_backend::SetApplicationFolder(testing_support::BuiltAppDir());
  EXPECT_TRUE(drive.finished());
  // A blank picture has a single colour, hence more than one is required.
  EXPECT_GT(colours, 1) << "screenshot " << shot << " is blank or was not taken";
  EXPECT_TRUE(std::ifstream(shot).good());
}

TEST(GuiAllControls, AMissingPictureFileIsAnEmptyPicture) {
  REQUIRE_DISPLAY();
  ui::Dialog d("CPictureDialog", "图片", ui::Rect{20, 20, 200, 120});
  d.Add(Kind::Picture, 100, {8, 8, 64, 64}).SetImage("Bitmap/NoSuchPicture.bmp");
  Driver drive;
  // Starts false so that a step that never ran counts as a failure.
  bool empty = false;
  drive.Then([&](DialogWindow& w) {
         auto* picture = dynamic_cast<wxStaticBitmap*>(w.WidgetOf(100));
         ASSERT_NE(nullptr, picture);
         // The widget must still exist when the file does not; just its bitmap is invalid.
         empty = !picture->GetBitmap().IsOk();
         d.EndDialog(ui::IDOK);
       })
      .Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_TRUE(empty);
}

// The model's selection counts GBK bytes, the toolkit's characters: a byte
// that begins no character of two (0x81 before TAB) is one character on the
// screen too, so the same text is selected.
TEST(GuiAllControls, AnEditSelectsTheModelsBytesPastALoneLeadByte) {
  REQUIRE_DISPLAY();
  ui::Dialog d("CSelectionDialog", "选择", ui::Rect{20, 20, 240, 120});
  // Six bytes: 0x81, TAB, "a", "b", and the pair B0 A1 for one character. The escape is \t
  // followed by the letters "ab".
  d.Add(Kind::Edit, 100, {8, 8, 200, 26}, "\x81\tab\xB0\xA1");
  Driver drive;
  long from = -1, to = -1;
  wxString selected;
  // Byte offsets 2 to 6 cover "a", "b" and the two-byte character.
  drive.Then([&](DialogWindow&) { d.Item(100).SetSel(2, 6); })
      .Then([&](DialogWindow& w) {
        auto* edit = dynamic_cast<wxTextCtrl*>(w.WidgetOf(100));
        ASSERT_NE(nullptr, edit);
        edit->GetSelection(&from, &to);
        selected = edit->GetStringSelection();
        d.EndDialog(ui::IDOK);
      })
      .Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_EQ(2, from);
  // The end is 5 because the six bytes make five characters: 0x81, TAB, a, b, 啊. Were 0x81 paired
  // with TAB, the same selection would read 1 to 4.
  EXPECT_EQ(5, to);
  EXPECT_EQ(U8(u8"ab啊"), selected);
}

}  // namespace
