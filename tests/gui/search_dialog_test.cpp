// The search-expression plug-in (TavrinKeyGBK from the built application
// folder) shown by the wx backend with the delivered layout: the history
// list drawn over terms 2 to 4 while term 1 has the focus, an item picked
// into term 1, and the search answered.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "common/plugin_result.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "common/contracts/search_call.h"
#include "editors/TavrinKeyGBK/search_ids.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace keygbk;

// True when every pixel of the row is the list's white: the list, not the
// top border of the edit beneath it, is what shows there.
bool RowIsListBackground(const wxImage& image, int y, int fromX, int toX) {
  if (y < 0 || y >= image.GetHeight()) return false;
  for (int x = fromX; x < toX && x < image.GetWidth(); ++x)
    if (image.GetRed(x, y) < 250 || image.GetGreen(x, y) < 250 || image.GetBlue(x, y) < 250) return false;
  return true;
}

TEST(GuiSearchDialog, HistoryCoversTheLowerTermsAndAPickedItemIsSearched) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  app.Write("Control/System.txt", "EditKeyNo\t20\r\nInitDatab\tBOOK#_BOOK_BOOK\r\nInitLogiA\tOR\r\n");
  app.Write("Storage/Key-History.txt", "日本历史\n山田\n9784000000000\n");
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-search-history.png";
  int colours = 0;
  bool listOverTerm3 = false, closedAtStart = false, term2Disabled = false, term2EnabledAfter = false;
  int settle = 0;
  wxString term1;
  Driver drive;
  drive
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(U8(u8"检索记录"), w.frame()->GetTitle());
        EXPECT_EQ(U8(u8"检索"), w.WidgetOf(ui::IDOK)->GetLabel());
        closedAtStart = !w.WidgetOf(IDC_HISTORY)->IsShown();
        w.WidgetOf(IDC_TERM1)->SetFocus();
      })
      .Until([&](DialogWindow& w) { return w.WidgetOf(IDC_HISTORY)->IsShown(); })
      .Until([&](DialogWindow&) { return ++settle > 5; })   // drawn
      .Then([&](DialogWindow& w) {
        term2Disabled = !w.WidgetOf(IDC_TERM2)->IsEnabled();
        // One screenshot a run: a second one shows the first picture again.
        colours = gui_test::SaveScreenshot(w, shot);
        wxImage image;
        if (image.LoadFile(wxString::FromUTF8(shot.c_str()), wxBITMAP_TYPE_PNG)) {
          wxPoint origin = w.WidgetOf(IDC_HISTORY)->GetParent()->ClientToScreen(wxPoint(0, 0)) -
                           w.frame()->GetScreenPosition();
          // Term 3's top border, right of the items' texts.
          wxRect term3 = w.WidgetOf(IDC_TERM3)->GetRect();
          int y = origin.y + term3.y;
          listOverTerm3 = RowIsListBackground(image, y, origin.x + term3.x + term3.width / 2,
                                              origin.x + term3.GetRight() - 20);
        }
        auto* list = static_cast<wxListBox*>(w.WidgetOf(IDC_HISTORY));
        list->SetSelection(1);
        wxCommandEvent pick(wxEVT_LISTBOX, list->GetId());
        pick.SetEventObject(list);
        pick.SetInt(1);
        list->ProcessWindowEvent(pick);
      })
      .Until([&](DialogWindow& w) { return !w.WidgetOf(IDC_HISTORY)->IsShown(); })
      .Then([&](DialogWindow& w) {
        term1 = static_cast<wxTextCtrl*>(w.WidgetOf(IDC_TERM1))->GetValue();
        term2EnabledAfter = w.WidgetOf(IDC_TERM2)->IsEnabled();
        wxWindow* button = w.WidgetOf(ui::IDOK);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
      })
      .Start();
  auto library = plugin::Library::Load(app.path(), "TavrinKeyGBK");
  ASSERT_TRUE(library);
  plugin::CallResult r = library->CallDialog(ToArgument(app.path(), 0));
  library.reset();
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_TRUE(drive.finished());
  EXPECT_TRUE(closedAtStart) << "the history opens only with term 1";
  EXPECT_TRUE(term2Disabled);
  EXPECT_TRUE(term2EnabledAfter);
  EXPECT_EQ(U8(u8"山田"), term1);
  EXPECT_EQ(common::DoneAnswer(ToAnswerContent({"BOOK", "BOOK", "ISBNKEY=\"山田\""})), r.answer);
  EXPECT_EQ("日本历史\n山田\n9784000000000\n", app.Read("Storage/Key-History.txt")) << "a term already kept";
  EXPECT_GT(colours, 1) << shot;
  EXPECT_TRUE(listOverTerm3) << "the history list must be drawn over term 3: " << shot;
  EXPECT_TRUE(ui::ModalStack().empty());
}

}  // namespace
