#include "tests/gui/text_fit.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/generic/stattextg.h>

#include <algorithm>

namespace gui_test {
namespace {

wxSize TextSize(wxWindow* widget, const wxString& text) {
  wxClientDC dc(widget);
  dc.SetFont(widget->GetFont());
  wxCoord width = 0, height = 0;
  dc.GetMultiLineTextExtent(text, &width, &height);
  return wxSize(width, height);
}

std::string Finding(int id, const wxString& text, wxSize need, wxSize has) {
  return "control " + std::to_string(id) + " \"" + std::string(text.utf8_str()) + "\" needs " +
         std::to_string(need.x) + "x" + std::to_string(need.y) + ", has " + std::to_string(has.x) + "x" +
         std::to_string(has.y);
}

// Room a check box or radio button takes beside its text: the indicator and
// the gap, as the toolkit's own best size tells.
int IndicatorRoom(wxWindow* widget, const wxString& text) {
  return std::max(0, widget->GetBestSize().x - TextSize(widget, text).x);
}

}  // namespace

std::vector<std::string> CutCaptions(ui::wxb::DialogWindow& w) {
  std::vector<std::string> cut;
  for (int id : w.dialog().order()) {
    wxWindow* widget = w.WidgetOf(id);
    if (widget == nullptr || !widget->IsShown()) continue;
    wxSize has = widget->GetSize();
    wxString text;
    wxSize need;
    if (auto* label = dynamic_cast<wxStaticText*>(widget)) {
      text = label->GetLabel();   // after wrapping: one line per row shown
      need = TextSize(widget, text);
    } else if (auto* link = dynamic_cast<wxGenericStaticText*>(widget)) {
      text = link->GetLabel();
      need = TextSize(widget, text);
    } else if (dynamic_cast<wxCheckBox*>(widget) || dynamic_cast<wxRadioButton*>(widget)) {
      text = widget->GetLabel();
      need = TextSize(widget, text);
      need.x += IndicatorRoom(widget, text);
    } else if (auto* button = dynamic_cast<wxButton*>(widget)) {
      text = button->GetLabel();
      need = TextSize(widget, text);
      need.x += 4;   // the button's own edge on both sides
    } else if (auto* box = dynamic_cast<wxStaticBox*>(widget)) {
      text = box->GetLabel();
      need = TextSize(widget, text);
      need.x += 16;   // the caption starts inside the frame's corner
      need.y = 0;
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(widget); edit && !edit->IsMultiLine()) {
      // A one-line edit's text whole in its frame, with a little room
      // between it and the frame on both sides.
      text = edit->GetValue();
      need = wxSize(TextSize(widget, text).x + 8, 0);
    } else {
      continue;
    }
    if (text.empty()) continue;
    if (need.x > has.x || need.y > has.y) cut.push_back(Finding(id, text, need, has));
  }
  return cut;
}

int EmptyBandBelowControls(ui::wxb::DialogWindow& w) {
  int lowest = 0;
  for (int id : w.dialog().order()) {
    wxWindow* widget = w.WidgetOf(id);
    if (widget == nullptr || !widget->IsShown() || widget->GetParent() != w.panel()) continue;
    lowest = std::max(lowest, widget->GetRect().GetBottom() + 1);
  }
  return w.panel()->GetClientSize().y - lowest;
}

}  // namespace gui_test
