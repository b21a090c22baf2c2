// Copying the model's state onto a control's widget, one aspect at a time.
// Runs with the window's updating flag set, and uses the toolkit calls that
// send no events where there is a choice (ChangeValue, ChangeSelection).
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/generic/stattextg.h>
#include <wx/textctrl.h>

#include "platform/text/gbk_chars.h"
#include "platform/ui/wx/dialog_window.h"
#include "platform/ui/wx/font.h"
#include "platform/ui/wx/image.h"
#include "platform/ui/wx/list_box.h"
#include "platform/ui/wx/toolbar_button.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

// Keeps the model's order and any empty texts, so an index into the widget's list is also an index
// into the model's items.
wxArrayString Items(const Control& c) {
  wxArrayString items;
  for (const auto& item : c.items()) items.Add(ToWx(item));
  return items;
}

// The lines of a list as they are seen (and read out): a control byte the
// program keeps in an item (an RS before a key) shows as a blank, as the
// program's own list drawing leaves it.
wxArrayString ShownLines(const Control& c) {
  wxArrayString items;
  for (std::string item : c.items()) {
    for (char& ch : item)
      if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    items.Add(ToWx(item));
  }
  return items;
}

// The toolkit's months count from 0, so the model's month 3 becomes 2, which is March there. A
// month or day outside the calendar's range, such as 0 in a date never set, gives today instead of
// reaching the constructor.
wxDateTime ToWxDate(const Date& d) {
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return wxDateTime::Today();
  return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d.day), static_cast<wxDateTime::Month>(d.month - 1),
                    d.year);
}

// Characters in the first bytes of a GBK text (all of them for -1).
long CharactersIn(const std::string& gbk, int bytes) {
  return static_cast<long>(text::CharactersIn(gbk, static_cast<size_t>(bytes)));
}

// The toolkit leaves the caret after a text it sets, which scrolls a text
// wider than the combo (label, blanks, code part) to its hidden end.
void ShowFromStart(wxComboBox* combo) { combo->SetInsertionPoint(0); }

void SetText(Control& c, wxWindow* widget) {
  wxString text = ToWx(c.text());
  switch (c.kind()) {
    case Kind::Edit: {
      auto* edit = static_cast<wxTextCtrl*>(widget);
      if (c.HasStyle(kMultiLine)) text.Replace(wxString::FromUTF8("\r\n"), wxString::FromUTF8("\n"));
      if (edit->GetValue() != text) edit->ChangeValue(text);
      break;
    }
    case Kind::ComboBox:
      if (!c.HasStyle(kDropList)) {
        auto* combo = static_cast<wxComboBox*>(widget);
        if (combo->GetValue() != text) {
          combo->ChangeValue(text);
          ShowFromStart(combo);
        }
      }
      break;
    case Kind::Static: {
      auto* label = static_cast<wxStaticText*>(widget);
      label->SetLabel(text);
      label->Wrap(c.rect().width);
      break;
    }
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::Radio:
    case Kind::GroupBox:
    case Kind::HyperLink:
      widget->SetLabel(text);
      break;
    default:
      break;
  }
}

void SetSelection(Control& c, wxWindow* widget) {
  int sel = c.selection();
  switch (c.kind()) {
    case Kind::ComboBox:
      if (c.HasStyle(kDropList)) {
        static_cast<wxChoice*>(widget)->SetSelection(sel);
      } else if (sel >= 0) {
        static_cast<wxComboBox*>(widget)->SetSelection(sel);
        ShowFromStart(static_cast<wxComboBox*>(widget));
      }
      break;
    case Kind::ListBox:
    case Kind::CheckListBox: {
      ShowListSelection(static_cast<wxListBox*>(widget), sel);
      break;
    }
    case Kind::Tab: {
      auto* tabs = static_cast<wxNotebook*>(widget);
      if (sel >= 0 && sel < static_cast<int>(tabs->GetPageCount())) tabs->ChangeSelection(sel);
      break;
    }
    case Kind::Edit: {
      // The model counts GBK bytes, the toolkit characters.
      long from = CharactersIn(c.text(), c.selStart()), to = CharactersIn(c.text(), c.selEnd());
      static_cast<wxTextCtrl*>(widget)->SetSelection(from, to);
      break;
    }
    default:
      break;
  }
}

void SetChecks(Control& c, wxWindow* widget) {
  switch (c.kind()) {
    case Kind::CheckBox:
      static_cast<wxCheckBox*>(widget)->SetValue(c.check() != 0);
      break;
    case Kind::Radio:
      // The toolkit cannot clear the ticked radio of a group by itself; the
      // radio the model ticks next clears it.
      if (c.check()) static_cast<wxRadioButton*>(widget)->SetValue(true);
      break;
    case Kind::CheckListBox: {
      auto* list = static_cast<wxCheckListBox*>(widget);
      // Stops at the shorter of the two lists, so Check is never given an index that the widget
      // lacks.
      for (int i = 0; i < c.ItemCount() && i < static_cast<int>(list->GetCount()); ++i)
        list->Check(i, c.ItemChecked(i));
      break;
    }
    default:
      break;
  }
}

void SetItems(DialogWindow& w, Control& c, wxWindow* widget) {
  switch (c.kind()) {
    case Kind::ComboBox:
      if (c.HasStyle(kDropList)) {
        static_cast<wxChoice*>(widget)->Set(Items(c));
      } else {
        auto* combo = static_cast<wxComboBox*>(widget);
        combo->Set(Items(c));
        SetText(c, widget);
      }
      SetSelection(c, widget);
      break;
    case Kind::ListBox:
    case Kind::CheckListBox:
      static_cast<wxListBox*>(widget)->Set(ShownLines(c));
      ShowFirstLine(static_cast<wxListBox*>(widget));
      SetSelection(c, widget);
      SetChecks(c, widget);
      break;
    case Kind::Tab: {
      auto* tabs = static_cast<wxNotebook*>(widget);
      tabs->DeleteAllPages();
      for (const auto& item : c.items())
        tabs->AddPage(new wxPanel(tabs, wxID_ANY, wxDefaultPosition, wxSize(0, 0)), ToWx(item));
      SetSelection(c, widget);
      break;
    }
    default:
      break;
  }
}

void SetRect(Control& c, wxWindow* widget) {
  const Rect& r = c.rect();
  int height = r.height;
  if (c.kind() == Kind::Tab) {
    // The strip alone, so it never covers the page controls placed over it.
    int strip = widget->GetCharHeight() + 16;
    // With a character height of 15 the strip is 31, so a tab control 300 high is cut to 31, while
    // one of 20 keeps its 20.
    if (height > strip) height = strip;
  }
  widget->SetSize(r.left, r.top, r.width, height);
}

// A gauge starts at 0, so the model's range is shifted down by its lower end: 50 to 150 at
// position 75 becomes a range of 100 and a value of 25. The ends may come in either order, an
// empty range counts as 1, and a position outside is clamped. The range is set first because the
// clamp reads it back from the gauge.
void SetRange(Control& c, wxWindow* widget) {
  int lo = std::min(c.rangeMin(), c.rangeMax()), hi = std::max(c.rangeMin(), c.rangeMax());
  if (c.kind() == Kind::Progress) {
    auto* gauge = static_cast<wxGauge*>(widget);
    gauge->SetRange(hi - lo > 0 ? hi - lo : 1);
    gauge->SetValue(std::clamp(c.position() - lo, 0, gauge->GetRange()));
  }
  // An up-down shows no position of its own: its buddy shows it.
}

// True when the toolbar's buttons are the model's, so only their states need
// copying (and no button is destroyed inside its own click handler).
bool SameButtons(const Control& c, wxWindow* widget) {
  auto children = widget->GetChildren();
  auto child = children.begin();
  for (const ToolButton& b : c.buttons()) {
    if (b.separator) continue;
    if (child == children.end() || (*child)->GetLabel() != ToWx(b.text) ||
        (*child)->GetToolTipText() != ToWx(b.tip))
      return false;
    ++child;
  }
  return child == children.end();
}

void SetToolbar(DialogWindow& w, Control& c, wxWindow* widget, bool rebuild) {
  if (!rebuild && SameButtons(c, widget)) {
    auto children = widget->GetChildren();
    auto child = children.begin();
    for (const ToolButton& b : c.buttons())
      if (!b.separator) (*child++)->Enable(b.enabled);
    return;
  }
  widget->DestroyChildren();
  wxSizer* sizer = widget->GetSizer();
  sizer->Clear();
  int id = c.id();
  wxBitmap strip = LoadPicture(w.appDir(), c.image());
  // Four Chinese characters fit a 50-pixel button in the 12-pixel face, the
  // size a toolbar's captions have when nothing else is set.
  wxFont font = c.font() ? ToWxFont(*c.font()) : ToWxFont(Font{"宋体", 12, false});
  sizer->AddSpacer(4);   // off the window's edge
  for (const ToolButton& b : c.buttons()) {
    if (b.separator) {
      sizer->AddSpacer(8);
      continue;
    }
    // One image per button, square, side by side in the strip.
    int side = strip.IsOk() ? strip.GetHeight() : 0;
    wxBitmap icon;
    if (side > 0 && b.image >= 0 && (b.image + 1) * side <= strip.GetWidth())
      icon = strip.GetSubBitmap(wxRect(b.image * side, 0, side, side));
    int command = b.id;
    auto* button = new ToolbarButton(widget, ToWx(b.text), icon, [&w, id, command] {
      Control* c = w.dialog().Find(id);
      if (c && w.accepting() && c->ButtonEnabled(command)) w.UserEvent(Event{command, Notify::Command});
    });
    button->SetFont(font);
    if (!b.tip.empty()) button->SetToolTip(ToWx(b.tip));
    button->Enable(b.enabled);
    sizer->Add(button, 0, wxALIGN_CENTRE_VERTICAL);
  }
  widget->Layout();
}

void SetColours(Control& c, wxWindow* widget) {
  Colour fore = c.textColour();
  // A link without a colour of its own is blue. For other kinds the default becomes wxNullColour,
  // which gives the widget back its native colour.
  if (c.kind() == Kind::HyperLink && fore == kDefaultColour) fore = Rgb(0, 0, 255);
  widget->SetForegroundColour(fore == kDefaultColour ? wxNullColour : ToWxColour(fore));
  widget->SetBackgroundColour(c.backColour() == kDefaultColour ? wxNullColour : ToWxColour(c.backColour()));
  widget->Refresh();
}

void SetFont(DialogWindow& w, Control& c, wxWindow* widget) {
  wxFont font = w.FontFor(c);
  if (!font.IsOk()) font = widget->GetParent()->GetFont();
  widget->SetFont(font);
  if (c.kind() == Kind::Static) static_cast<wxStaticText*>(widget)->Wrap(c.rect().width);
}

}  // namespace

void UpdateWidget(DialogWindow& w, Control& c, wxWindow* widget, Aspect aspect) {
  if (c.kind() == Kind::ListView) {
    UpdateListView(w, c, widget, aspect);
    return;
  }
  switch (aspect) {
    case Aspect::All:
      SetFont(w, c, widget);
      SetItems(w, c, widget);
      // Comes after the items, since selecting an item in an editable combo puts that item's text
      // in the field; the model's own text must win.
      SetText(c, widget);
      SetChecks(c, widget);
      SetRange(c, widget);
      if (c.kind() == Kind::Toolbar) SetToolbar(w, c, widget, true);
      if (c.kind() == Kind::Picture) static_cast<wxStaticBitmap*>(widget)->SetBitmap(LoadPicture(w.appDir(), c.image()));
      if (c.kind() == Kind::Edit) static_cast<wxTextCtrl*>(widget)->SetEditable(!c.HasStyle(kReadOnly));
      if (c.kind() == Kind::Button && c.HasStyle(kDefaultButton)) static_cast<wxButton*>(widget)->SetDefault();
      // Goes through the Date case below, which does nothing for kinds that hold no date.
      UpdateWidget(w, c, widget, Aspect::Date);
      // A new widget already has its native colours, so they are touched only when the model sets
      // one or the kind is a link.
      if (c.textColour() != kDefaultColour || c.backColour() != kDefaultColour || c.kind() == Kind::HyperLink)
        SetColours(c, widget);
      // Labels and fonts can make a widget resize itself, so the model's rectangle is applied
      // after them.
      SetRect(c, widget);
      widget->Enable(c.enabled());
      widget->Show(c.visible());
      break;
    case Aspect::Text:
      SetText(c, widget);
      break;
    case Aspect::Visible:
      widget->Show(c.visible());
      break;
    case Aspect::Enabled:
      widget->Enable(c.enabled());
      break;
    case Aspect::Rect:
      SetRect(c, widget);
      if (c.kind() == Kind::Static) static_cast<wxStaticText*>(widget)->Wrap(c.rect().width);
      break;
    case Aspect::Font:
      SetFont(w, c, widget);
      break;
    case Aspect::Colours:
      SetColours(c, widget);
      break;
    case Aspect::Items:
      SetItems(w, c, widget);
      break;
    case Aspect::Selection:
      SetSelection(c, widget);
      break;
    case Aspect::Check:
      SetChecks(c, widget);
      break;
    // Both need the whole calculation, because the gauge's value is measured from the lower end of
    // the range.
    case Aspect::Range:
    case Aspect::Position:
      SetRange(c, widget);
      break;
    case Aspect::Date:
      if (c.kind() == Kind::MonthCalendar) static_cast<wxCalendarCtrl*>(widget)->SetDate(ToWxDate(c.date()));
      if (c.kind() == Kind::DateTimePicker) static_cast<wxDatePickerCtrl*>(widget)->SetValue(ToWxDate(c.date()));
      break;
    case Aspect::Buttons:
      if (c.kind() == Kind::Toolbar) SetToolbar(w, c, widget, false);
      break;
    case Aspect::Image:
      if (c.kind() == Kind::Picture) static_cast<wxStaticBitmap*>(widget)->SetBitmap(LoadPicture(w.appDir(), c.image()));
      // Always rebuilds: SameButtons compares labels only and would not notice a new picture.
      if (c.kind() == Kind::Toolbar) SetToolbar(w, c, widget, true);
      break;
    default:
      break;
  }
}

}  // namespace ui::wxb
