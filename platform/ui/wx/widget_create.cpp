// Making the widget of each control kind and binding the user's input on it
// back into the model. Handlers look the control up by id each time: the
// dialog may replace a control, and the widget must never hold a stale one.
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/generic/stattextg.h>
#include <wx/textctrl.h>

#include "platform/ui/radio_group.h"
#include "platform/ui/wx/dialog_window.h"
#include "platform/ui/wx/list_box.h"
#include "platform/ui/wx/native_tabs.h"
#include "platform/ui/wx/typed_text.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

// Style bits fixed when the toolkit makes the widget.
uint32_t StructuralBits(Kind kind) {
  // NeedsNewWidget compares only these bits. A change to one of them calls for a new widget; a
  // change to another, such as kReadOnly on an edit, does not.
  switch (kind) {
    case Kind::Edit: return kPassword | kMultiLine | kAlignRight | kVScroll;
    case Kind::ComboBox: return kDropList | kDropDown;
    case Kind::Static: return kAlignRight | kAlignCenter | kSunken;
    case Kind::Radio: return kGroup;
    case Kind::ListView: return kSingleSelect | kNoHeader;
    case Kind::UpDown: return kWrapAround;
    default: return 0;
  }
}

// Windows edits hold CR LF line ends; the toolkit's multi-line text has LF.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char ch : text) {
    // A CR is added only where none stands before the LF, so text that already has CR LF comes
    // through unchanged.
    if (ch == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    out.push_back(ch);
  }
  return out;
}

// Text typed into an edit or a drop-down combo: taken into the model when the
// edit's rules allow it, else the widget goes back to the model's text.
template <class TextWidget>
void TakeTyped(DialogWindow& w, int id, TextWidget* widget, bool multiLine) {
  Control* c = w.dialog().Find(id);
  // Input that arrives while the window is not accepting is ignored, and the model keeps its text.
  if (c == nullptr || !w.accepting()) return;
  wxString now = widget->GetValue();
  Typed typed = CheckTyped(now.utf8_string(), c->style(), c->limit());
  if (typed.refusal != Refusal::None) {
    wxString old = ToWx(c->text());
    // The widget's text has bare LF, so the model's CR LF must be reduced before the lengths are
    // compared; otherwise each line end would count as one character too many and shift the caret.
    if (multiLine) old.Replace(wxString::FromUTF8("\r\n"), wxString::FromUTF8("\n"));
    long grew = static_cast<long>(now.length()) - static_cast<long>(old.length());
    // Puts the caret back where it was before the refused insertion. With 12 in the edit and an x
    // typed after the 1, the caret stands at 2 and the text grew by 1, so it returns to 1. Text
    // that did not grow leaves the caret where it is.
    long caret = widget->GetInsertionPoint() - (grew > 0 ? grew : 0);
    {
      DialogWindow::Updating quiet(w);
      // ChangeValue, unlike SetValue, sends no text event, so putting the old text back does not
      // start this function again.
      widget->ChangeValue(old);
    }
    // Set after the text, since replacing the text can move the caret. The clamp keeps it inside
    // the old text.
    widget->SetInsertionPoint(std::clamp<long>(caret, 0, static_cast<long>(old.length())));
    // A character without a GBK form is explained in a message; a non-digit or too long a text
    // only rings the bell.
    if (typed.refusal == Refusal::NoGbkForm) w.RefuseInput(NoGbkFormMessage());
    else wxBell();
    return;
  }
  std::string gbk = multiLine ? WithCrLf(typed.gbk) : typed.gbk;
  // Text equal to the model's is no change, so the dialog gets no TextChanged for it.
  if (gbk == c->text()) return;
  // The model is updated before the event goes out, so dialog code that handles TextChanged reads
  // the new text.
  c->UserSetText(std::move(gbk));
  w.UserEvent(Event{id, Notify::TextChanged});
}

// The theme pads an entry more than the program's narrow edits (a code of
// one to four characters in 14 to 60 pixels) have room for, which leaves
// them looking empty; those get a thin padding.
class NarrowTextCtrl : public wxTextCtrl {
 public:
  using wxTextCtrl::wxTextCtrl;
  // Has an effect only in a GTK 3 build; elsewhere the entry keeps its usual padding.
  void Thin() {
#ifdef __WXGTK3__
    GTKApplyCssStyle("entry { padding: 0 1px; min-height: 0; min-width: 0; }");
#endif
  }
};
constexpr int kNarrowEdit = 80;

wxWindow* MakeEdit(DialogWindow& w, Control& c, wxWindow* parent) {
  long style = wxBORDER_SUNKEN;
  if (c.HasStyle(kPassword)) style |= wxTE_PASSWORD;
  if (c.HasStyle(kMultiLine)) style |= wxTE_MULTILINE;
  if (c.HasStyle(kAlignRight)) style |= wxTE_RIGHT;
  if (c.HasStyle(kReadOnly)) style |= wxTE_READONLY;
  wxTextCtrl* edit = nullptr;
  // Only single-line edits under 80 pixels are thinned: one of 79 is, one of 80 is not, and a
  // multi-line edit never is.
  if (!c.HasStyle(kMultiLine) && c.rect().width < kNarrowEdit) {
    auto* narrow = new NarrowTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
    narrow->Thin();
    edit = narrow;
  } else {
    edit = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
  }
  int id = c.id();
  // Can be stored for the widget's lifetime because kMultiLine is among the structural bits: when
  // it changes, NeedsNewWidget asks for another widget.
  bool multiLine = c.HasStyle(kMultiLine);
  edit->Bind(wxEVT_TEXT, [&w, id, edit, multiLine](wxCommandEvent&) { TakeTyped(w, id, edit, multiLine); });
  return edit;
}

wxWindow* MakeCombo(DialogWindow& w, Control& c, wxWindow* parent) {
  int id = c.id();
  if (c.HasStyle(kDropList)) {
    auto* choice = new wxChoice(parent, wxID_ANY);
    choice->Bind(wxEVT_CHOICE, [&w, id, choice](wxCommandEvent&) {
      Control* c = w.dialog().Find(id);
      if (c == nullptr || !w.accepting()) return;
      c->UserSetSelection(choice->GetSelection());
      w.UserEvent(Event{id, Notify::SelChanged, choice->GetSelection()});
    });
    return choice;
  }
  auto* combo = new wxComboBox(parent, wxID_ANY);
  combo->Bind(wxEVT_SET_FOCUS, [combo](wxFocusEvent& e) {
    e.Skip();
    // Focused by code or from the keyboard, the entry selects its whole text
    // with the caret at the end, scrolled there; the same selection with the
    // caret at the start shows the label.
    combo->CallAfter([combo] {
      wxTextEntry* entry = combo;
      long from = 0, to = 0;
      entry->GetSelection(&from, &to);
      if (from == 0 && to > 0 && to == entry->GetLastPosition()) entry->SetSelection(-1, -1);
    });
  });
  combo->Bind(wxEVT_COMBOBOX, [&w, id, combo](wxCommandEvent&) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    int sel = combo->GetSelection();
    c->UserSetSelection(sel);
    if (sel >= 0 && sel < c->ItemCount()) c->UserSetText(c->items()[sel]);
    w.UserEvent(Event{id, Notify::SelChanged, sel});
  });
  combo->Bind(wxEVT_TEXT, [&w, id, combo](wxCommandEvent&) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    // Picking an item changes the entry too; that is a selection, not typing.
    int sel = combo->GetSelection();
    if (sel >= 0 && sel < c->ItemCount() && ToWx(c->items()[sel]) == combo->GetValue()) return;
    // Typing drops the toolkit's active item; the model's too.
    c->UserSetSelection(-1);
    TakeTyped(w, id, combo, false);
  });
  return combo;
}

wxWindow* MakeListBox(DialogWindow& w, Control& c, wxWindow* parent, bool checks) {
  int id = c.id();
  wxListBox* list = NewListBox(parent, checks);
  list->Bind(wxEVT_LISTBOX, [&w, id, list](wxCommandEvent&) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    c->UserSetSelection(list->GetSelection());
    w.UserEvent(Event{id, Notify::SelChanged, list->GetSelection()});
  });
  list->Bind(wxEVT_LISTBOX_DCLICK, [&w, id, list](wxCommandEvent&) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    // The second press of a double click neither focuses the list nor
    // selects in the toolkit; on a line that code has unselected since the
    // first press (a list filled again) it is the click that does both.
    int line = list->HitTest(list->ScreenToClient(wxGetMousePosition()));
    if (line >= 0 && line < c->ItemCount() && line != c->selection()) {
      w.UserFocus(id);
      if (!w.accepting()) return;
      ShowListSelection(list, line);
      c->UserSetSelection(line);
      w.UserEvent(Event{id, Notify::SelChanged, line});
      if (!w.accepting()) return;
    }
    w.UserEvent(Event{id, Notify::DoubleClicked, list->GetSelection()});
  });
  if (checks) {
    auto* checkList = static_cast<wxCheckListBox*>(list);
    checkList->Bind(wxEVT_CHECKLISTBOX, [&w, id, checkList](wxCommandEvent& e) {
      Control* c = w.dialog().Find(id);
      int item = e.GetInt();
      if (c == nullptr || !w.accepting() || item < 0 || item >= c->ItemCount()) return;
      c->UserSetItemChecked(item, checkList->IsChecked(item));
      w.UserEvent(Event{id, Notify::ItemChecked, item});
    });
  }
  return list;
}

wxWindow* MakeTab(DialogWindow& w, Control& c, wxWindow* parent) {
  // Only the strip of tabs: the pages are the dialog's own controls, which
  // its code shows and hides when the tab changes.
  auto* tabs = new wxNotebook(parent, wxID_ANY);
  UseCompactTabs(tabs);
  int id = c.id();
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&w, id, tabs](wxBookCtrlEvent& e) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting() || e.GetEventObject() != tabs) return;
    c->UserSetSelection(e.GetSelection());
    w.UserEvent(Event{id, Notify::TabChanged, e.GetSelection()});
  });
  return tabs;
}

// The up-down: two arrow halves drawn by hand (the toolkit's spin button
// needs more room than the program's 20-pixel up-downs give it). A press on
// a half is one step; the model moves the position and writes the buddy.
wxWindow* MakeUpDown(DialogWindow& w, Control& c, wxWindow* parent) {
  auto* arrows = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
  // Decided once from the model's rectangle and copied into both handlers, so drawing and clicking
  // agree. A width of 40 and height of 20 gives left and right arrows; a square gives upper and
  // lower ones.
  const bool across = c.rect().width > c.rect().height;
  arrows->Bind(wxEVT_PAINT, [arrows, across](wxPaintEvent&) {
    wxPaintDC dc(arrows);
    wxSize size = arrows->GetClientSize();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    wxColour ink = arrows->IsEnabled() ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)
                                       : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    for (int half = 0; half < 2; ++half) {
      // Across a panel 40 by 20, the halves start at 0 and 20 and are 20 wide each. The press
      // handler splits at the same middle, so a change here needs the same change there.
      wxRect r = across ? wxRect(half * size.x / 2, 0, size.x / 2, size.y)
                        : wxRect(0, half * size.y / 2, size.x, size.y / 2);
      dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
      dc.DrawRectangle(r);
      int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
      // Half the triangle's base: a quarter of the half's shorter side, but at least 2 so that it
      // stays visible. A half of 20 by 12 gives 3.
      int a = std::max(2, std::min(r.width, r.height) / 4);
      wxPoint tri[3];
      bool up = half == 0;   // first half: up (or left), second: down (or right)
      if (!across) {
        // The two base corners lie on the side away from the arrow's direction, and the third
        // point is the tip. With cy 6 and a 3, the upper arrow has its base at 7 and its tip at 4.
        tri[0] = wxPoint(cx - a, up ? cy + a / 2 : cy - a / 2);
        tri[1] = wxPoint(cx + a, up ? cy + a / 2 : cy - a / 2);
        tri[2] = wxPoint(cx, up ? cy - a / 2 - 1 : cy + a / 2 + 1);
      } else {
        tri[0] = wxPoint(up ? cx + a / 2 : cx - a / 2, cy - a);
        tri[1] = wxPoint(up ? cx + a / 2 : cx - a / 2, cy + a);
        tri[2] = wxPoint(up ? cx - a / 2 - 1 : cx + a / 2 + 1, cy);
      }
      dc.SetPen(wxPen(ink));
      dc.SetBrush(wxBrush(ink));
      dc.DrawPolygon(3, tri);
    }
  });
  int id = c.id();
  arrows->Bind(wxEVT_LEFT_DOWN, [&w, id, arrows, across](wxMouseEvent& e) {
    // Skipped first, so the toolkit's own handling of the press goes on even when the window is
    // not accepting.
    e.Skip();
    if (!w.accepting()) return;
    wxSize size = arrows->GetClientSize();
    bool firstHalf = across ? e.GetX() < size.x / 2 : e.GetY() < size.y / 2;
    // Up (the upper half) adds; across, the right half adds.
    int delta = across ? (firstHalf ? -1 : +1) : (firstHalf ? +1 : -1);
    w.UserEvent(Event{id, Notify::UpDownMoved, -1, -1, delta});
  });
  return arrows;
}

Date FromWxDate(const wxDateTime& d) {
  // wxDateTime counts months from 0 and Date from 1, so January goes from 0 to 1.
  return Date{d.GetYear(), static_cast<int>(d.GetMonth()) + 1, d.GetDay()};
}

}  // namespace

bool NeedsNewWidget(Kind kind, uint32_t madeWith, uint32_t now) {
  // Masks both styles before comparing. An edit that gains kMultiLine needs a new widget; kinds
  // without structural bits have a mask of 0 and never do.
  uint32_t bits = StructuralBits(kind);
  return (madeWith & bits) != (now & bits);
}

// Drops everything from a '<' to the next '>', so a bold title leaves just its words. A '>'
// outside a tag is kept, while a '<' that is never closed drops the rest. Going byte by byte is
// sound for GBK, whose trail bytes start at 0x40, above both signs.
std::string PlainTip(const std::string& gbk) {
  std::string out;
  bool inTag = false;
  for (char ch : gbk) {
    if (ch == '<') inTag = true;
    else if (ch == '>' && inTag) inTag = false;
    else if (!inTag) out.push_back(ch);
  }
  return out;
}

wxWindow* MakeWidget(DialogWindow& w, Control& c, wxWindow* parent) {
  const int id = c.id();
  wxWindow* widget = nullptr;
  switch (c.kind()) {
    case Kind::Tooltip:
      return nullptr;
    case Kind::Static: {
      long style = wxST_NO_AUTORESIZE;
      if (c.HasStyle(kAlignRight)) style |= wxALIGN_RIGHT;
      else if (c.HasStyle(kAlignCenter)) style |= wxALIGN_CENTRE_HORIZONTAL;
      widget = new wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
      break;
    }
    case Kind::Picture:
      widget = new wxStaticBitmap(parent, wxID_ANY, wxNullBitmap);
      break;
    case Kind::Separator:
      widget = new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                c.rect().height > c.rect().width ? wxLI_VERTICAL : wxLI_HORIZONTAL);
      break;
    case Kind::GroupBox:
      widget = new wxStaticBox(parent, wxID_ANY, wxString());
      break;
    case Kind::Edit:
      widget = MakeEdit(w, c, parent);
      break;
    case Kind::Button: {
      auto* button = new wxButton(parent, wxID_ANY, wxString());
      button->Bind(wxEVT_BUTTON, [&w, id](wxCommandEvent&) {
        if (w.accepting()) w.UserEvent(Event{id, Notify::Clicked});
      });
      widget = button;
      break;
    }
    case Kind::CheckBox: {
      auto* box = new wxCheckBox(parent, wxID_ANY, wxString());
      box->Bind(wxEVT_CHECKBOX, [&w, id, box](wxCommandEvent&) {
        Control* c = w.dialog().Find(id);
        if (c == nullptr || !w.accepting()) return;
        c->UserSetCheck(box->GetValue() ? 1 : 0);
        w.UserEvent(Event{id, Notify::Clicked});
      });
      widget = box;
      break;
    }
    case Kind::Radio: {
      auto* radio = new wxRadioButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                      StartsRadioGroup(w.dialog(), c.id()) ? wxRB_GROUP : 0);
      radio->Bind(wxEVT_RADIOBUTTON, [&w, id](wxCommandEvent&) {
        if (!w.accepting()) return;
        for (int member : RadioGroup(w.dialog(), id)) w.dialog().Item(member).UserSetCheck(member == id ? 1 : 0);
        w.UserEvent(Event{id, Notify::Clicked});
      });
      widget = radio;
      break;
    }
    case Kind::ComboBox:
      widget = MakeCombo(w, c, parent);
      break;
    case Kind::ListBox:
      widget = MakeListBox(w, c, parent, false);
      break;
    case Kind::CheckListBox:
      widget = MakeListBox(w, c, parent, true);
      break;
    case Kind::ListView:
      widget = MakeListView(w, c, parent);
      break;
    case Kind::Tab:
      widget = MakeTab(w, c, parent);
      break;
    case Kind::Progress:
      widget = new wxGauge(parent, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize,
                           c.rect().height > c.rect().width ? wxGA_VERTICAL : wxGA_HORIZONTAL);
      break;
    case Kind::MonthCalendar: {
      auto* calendar = new wxCalendarCtrl(parent, wxID_ANY);
      // A day clicked, or the calendar moved to another month (which selects
      // a day there): one pick for each new date, however many events the
      // toolkit sends for it.
      auto picked = [&w, id, calendar](wxCalendarEvent&) {
        Control* c = w.dialog().Find(id);
        if (c == nullptr || !w.accepting()) return;
        Date now = FromWxDate(calendar->GetDate());
        if (now == c->date()) return;
        c->UserSetDate(now);
        w.UserEvent(Event{id, Notify::DatePicked});
      };
      calendar->Bind(wxEVT_CALENDAR_SEL_CHANGED, picked);
      calendar->Bind(wxEVT_CALENDAR_PAGE_CHANGED, picked);
      widget = calendar;
      break;
    }
    case Kind::DateTimePicker: {
      auto* picker = new wxDatePickerCtrl(parent, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                          wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
      picker->Bind(wxEVT_DATE_CHANGED, [&w, id](wxDateEvent& e) {
        Control* c = w.dialog().Find(id);
        if (c == nullptr || !w.accepting() || !e.GetDate().IsValid()) return;
        c->UserSetDate(FromWxDate(e.GetDate()));
        w.UserEvent(Event{id, Notify::DatePicked});
      });
      widget = picker;
      break;
    }
    case Kind::UpDown:
      widget = MakeUpDown(w, c, parent);
      break;
    case Kind::Toolbar: {
      auto* bar = new wxPanel(parent, wxID_ANY);
      bar->SetSizer(new wxBoxSizer(wxHORIZONTAL));
      widget = bar;
      break;
    }
    case Kind::HyperLink: {
      auto* link = new wxGenericStaticText(parent, wxID_ANY, wxString());
      link->SetCursor(wxCursor(wxCURSOR_HAND));
      link->Bind(wxEVT_LEFT_UP, [&w, id](wxMouseEvent& e) {
        e.Skip();
        if (w.accepting()) w.UserEvent(Event{id, Notify::Clicked});
      });
      widget = link;
      break;
    }
  }
  if (widget == nullptr) return nullptr;

  // Every widget: focus and mouse messages go to the dialog.
  if (c.kind() != Kind::ListView) {
    widget->Bind(wxEVT_SET_FOCUS, [&w, id](wxFocusEvent& e) {
      e.Skip();
      if (w.accepting()) w.UserFocus(id);
    });
    for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
      widget->Bind(type, [&w, id](wxMouseEvent& e) {
        if (!w.OfferMouse(e, id)) e.Skip();
      });
  }
  UpdateWidget(w, c, widget, Aspect::All);
  return widget;
}

}  // namespace ui::wxb
