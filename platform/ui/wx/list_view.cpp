// The report list view: a virtual list whose texts and colours are read from
// the model when drawn, so filling thousands of rows costs one refresh.
#include <wx/listctrl.h>

#include "platform/ui/wx/dialog_window.h"
#include "platform/ui/wx/font.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

class ModelList : public wxListCtrl {
 public:
  ModelList(wxWindow* parent, long style, DialogWindow& w, int id)
      : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style), w_(w), id_(id) {}

  // The window that draws the rows and gets their mouse clicks.
  wxWindow* rows() const {
    for (wxWindow* child : GetChildren())
      if (child->GetClassInfo() && wxString(child->GetClassInfo()->GetClassName()) == wxASCII_STR("wxListMainWindow"))
        return child;
    return const_cast<ModelList*>(this);
  }

  wxString OnGetItemText(long item, long column) const override {
    const Control* c = w_.dialog().Find(id_);
    return c ? ToWx(c->CellText(static_cast<int>(item), static_cast<int>(column))) : wxString();
  }

  wxItemAttr* OnGetItemColumnAttr(long item, long column) const override {
    const Control* c = w_.dialog().Find(id_);
    const Cell* cell = c ? c->CellAt(static_cast<int>(item), static_cast<int>(column)) : nullptr;
    if (cell == nullptr || (cell->textColour == kDefaultColour && cell->backColour == kDefaultColour))
      return nullptr;
    attr_ = wxItemAttr();
    if (cell->textColour != kDefaultColour) attr_.SetTextColour(ToWxColour(cell->textColour));
    if (cell->backColour != kDefaultColour) attr_.SetBackgroundColour(ToWxColour(cell->backColour));
    return &attr_;
  }

  wxItemAttr* OnGetItemAttr(long item) const override { return OnGetItemColumnAttr(item, 0); }

 private:
  DialogWindow& w_;
  int id_;
  mutable wxItemAttr attr_;
};

wxListColumnFormat ToFormat(Align align) {
  switch (align) {
    case Align::Right: return wxLIST_FORMAT_RIGHT;
    case Align::Center: return wxLIST_FORMAT_CENTRE;
    default: return wxLIST_FORMAT_LEFT;
  }
}

// The selection the user made, into the model.
void ReadSelection(Control& c, ModelList* list) {
  for (int r = 0; r < c.RowCount(); ++r) {
    bool on = list->GetItemState(r, wxLIST_STATE_SELECTED) != 0;
    if (on != c.RowSelected(r)) c.UserSelectRow(r, on);
  }
}

void SetColumns(Control& c, ModelList* list) {
  list->DeleteAllColumns();
  for (int i = 0; i < c.ColumnCount(); ++i) {
    const Column& col = c.columns()[i];
    list->InsertColumn(i, ToWx(col.caption), ToFormat(col.align), col.width);
  }
}

void SetSelection(Control& c, ModelList* list) {
  int count = std::min<int>(c.RowCount(), list->GetItemCount());
  for (int r = 0; r < count; ++r) {
    bool on = c.RowSelected(r);
    if ((list->GetItemState(r, wxLIST_STATE_SELECTED) != 0) != on)
      list->SetItemState(r, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
  }
}

void SetRows(Control& c, ModelList* list) {
  if (list->GetItemCount() != c.RowCount()) list->SetItemCount(c.RowCount());
  SetSelection(c, list);
  list->Refresh();
}

void SetSort(Control& c, ModelList* list) {
  if (c.sortColumn() >= 0 && c.sortColumn() < c.ColumnCount()) list->ShowSortIndicator(c.sortColumn(), c.sortAscending());
  else list->RemoveSortIndicator();
}

}  // namespace

wxWindow* MakeListView(DialogWindow& w, Control& c, wxWindow* parent) {
  long style = wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_SUNKEN;
  if (c.HasStyle(kSingleSelect)) style |= wxLC_SINGLE_SEL;
  if (c.HasStyle(kNoHeader)) style |= wxLC_NO_HEADER;
  if (c.HasStyle(kGridLines)) style |= wxLC_HRULES | wxLC_VRULES;
  const int id = c.id();
  auto* list = new ModelList(parent, style, w, id);

  auto selection = [&w, id, list](wxListEvent& e, bool selected) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    ReadSelection(*c, list);
    if (selected) w.UserEvent(Event{id, Notify::SelChanged, static_cast<int>(e.GetIndex())});
  };
  list->Bind(wxEVT_LIST_ITEM_SELECTED, [selection](wxListEvent& e) { selection(e, true); });
  list->Bind(wxEVT_LIST_ITEM_DESELECTED, [selection](wxListEvent& e) { selection(e, false); });
  list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [&w, id](wxListEvent& e) {
    if (w.accepting()) w.UserEvent(Event{id, Notify::DoubleClicked, static_cast<int>(e.GetIndex())});
  });
  list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [&w, id, list](wxListEvent& e) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    ReadSelection(*c, list);
    w.UserEvent(Event{id, Notify::RightClicked, static_cast<int>(e.GetIndex())});
  });
  list->Bind(wxEVT_LIST_COL_CLICK, [&w, id](wxListEvent& e) {
    if (w.accepting()) w.UserEvent(Event{id, Notify::ColumnClicked, -1, e.GetColumn()});
  });

  // A plain click on the rows (the dialogs' NM_CLICK), with the row under the
  // mouse or -1; after the selection the press made.
  wxWindow* rows = list->rows();
  rows->Bind(wxEVT_LEFT_UP, [&w, id, list](wxMouseEvent& e) {
    e.Skip();
    if (!w.accepting()) return;
    if (!w.OfferMouse(e, id)) {
      int flags = 0;
      long row = list->HitTest(e.GetPosition(), flags);
      w.UserEvent(Event{id, Notify::Clicked, row >= 0 ? static_cast<int>(row) : -1});
    }
  });
  for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN})
    rows->Bind(type, [&w, id](wxMouseEvent& e) {
      if (!w.OfferMouse(e, id)) e.Skip();
    });
  rows->Bind(wxEVT_SET_FOCUS, [&w, id](wxFocusEvent& e) {
    e.Skip();
    if (w.accepting()) w.UserFocus(id);
  });

  UpdateListView(w, c, list, Aspect::All);
  return list;
}

void UpdateListView(DialogWindow& w, Control& c, wxWindow* widget, Aspect aspect) {
  auto* list = static_cast<ModelList*>(widget);
  switch (aspect) {
    case Aspect::All: {
      wxFont font = w.FontFor(c);
      if (font.IsOk()) list->SetFont(font);
      SetColumns(c, list);
      SetRows(c, list);
      SetSort(c, list);
      const Rect& r = c.rect();
      list->SetSize(r.left, r.top, r.width, r.height);
      list->Enable(c.enabled());
      list->Show(c.visible());
      break;
    }
    case Aspect::Columns:
      SetColumns(c, list);
      SetRows(c, list);
      break;
    case Aspect::Rows:
      SetRows(c, list);
      break;
    case Aspect::Cells:
      list->Refresh();
      break;
    case Aspect::Selection:
      SetSelection(c, list);
      break;
    case Aspect::Sort:
      SetSort(c, list);
      break;
    case Aspect::Position:
      if (c.topRow() >= 0 && c.topRow() < list->GetItemCount()) list->EnsureVisible(c.topRow());
      break;
    case Aspect::Visible:
      list->Show(c.visible());
      break;
    case Aspect::Enabled:
      list->Enable(c.enabled());
      break;
    case Aspect::Rect: {
      const Rect& r = c.rect();
      list->SetSize(r.left, r.top, r.width, r.height);
      break;
    }
    case Aspect::Font: {
      wxFont font = w.FontFor(c);
      list->SetFont(font.IsOk() ? font : list->GetParent()->GetFont());
      break;
    }
    case Aspect::Colours:
      list->SetForegroundColour(c.textColour() == kDefaultColour ? wxNullColour : ToWxColour(c.textColour()));
      list->SetBackgroundColour(c.backColour() == kDefaultColour ? wxNullColour : ToWxColour(c.backColour()));
      list->Refresh();
      break;
    default:
      break;
  }
}

}  // namespace ui::wxb
