// The report list view: the toolkit's native list (a GTK tree view), over a
// virtual list model whose texts and colours are read from the control when
// drawn, so filling thousands of rows costs no copy of the cells.
#include <wx/dataview.h>

#include <set>
#include <utility>

#include "platform/ui/wx/dialog_window.h"
#include "platform/ui/wx/font.h"
#include "platform/ui/wx/native_list.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

// The list model's row and header heights: the cell rectangles the dialogs
// compute assume them.
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 20;

class RowsModel : public wxDataViewVirtualListModel {
 public:
  RowsModel(DialogWindow& w, int id) : w_(w), id_(id) {}

  void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override {
    const Control* c = w_.dialog().Find(id_);
    value = c ? ToWx(c->CellText(static_cast<int>(row), static_cast<int>(column))) : wxString();
  }

  bool GetAttrByRow(unsigned row, unsigned column, wxDataViewItemAttr& attr) const override {
    const Control* c = w_.dialog().Find(id_);
    const Cell* cell = c ? c->CellAt(static_cast<int>(row), static_cast<int>(column)) : nullptr;
    // A selected row shows the selection's colours over its cells' own.
    if (cell == nullptr || c->RowSelected(static_cast<int>(row))) return false;
    if (cell->textColour == kDefaultColour && cell->backColour == kDefaultColour) return false;
    if (cell->textColour != kDefaultColour) attr.SetColour(ToWxColour(cell->textColour));
    if (cell->backColour != kDefaultColour) attr.SetBackgroundColour(ToWxColour(cell->backColour));
    return true;
  }

  bool SetValueByRow(const wxVariant&, unsigned, unsigned) override { return false; }

 private:
  DialogWindow& w_;
  int id_;
};

class ModelList : public wxDataViewCtrl {
 public:
  ModelList(wxWindow* parent, long style, DialogWindow& w, int id)
      : wxDataViewCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style), model_(new RowsModel(w, id)) {
    AssociateModel(model_);
    model_->DecRef();   // the control holds the one reference
  }

  RowsModel& rows() { return *model_; }
  int RowOf(const wxDataViewItem& item) const {
    return item.IsOk() ? static_cast<int>(model_->GetRow(item)) : -1;
  }
  std::set<int> SelectedRows() const {
    wxDataViewItemArray items;
    GetSelections(items);
    std::set<int> out;
    for (const auto& item : items) out.insert(RowOf(item));
    return out;
  }

  // Set once the cells changed; the rows are announced again once, after
  // the dialog's code has made all its changes.
  bool refreshQueued = false;
  bool releaseEndsDoubleClick = false;

 private:
  RowsModel* model_;
};

wxAlignment ToAlignment(Align align) {
  switch (align) {
    case Align::Right: return wxALIGN_RIGHT;
    case Align::Center: return wxALIGN_CENTRE;
    default: return wxALIGN_LEFT;
  }
}

// The selection the user made, into the model; the rows newly selected.
std::vector<int> ReadSelection(Control& c, ModelList* list) {
  std::set<int> on = list->SelectedRows();
  std::vector<int> added;
  for (int r = 0; r < c.RowCount(); ++r) {
    bool selected = on.count(r) != 0;
    if (selected == c.RowSelected(r)) continue;
    c.UserSelectRow(r, selected);
    if (selected) added.push_back(r);
  }
  return added;
}

void SetColumns(Control& c, ModelList* list) {
  list->ClearColumns();
  for (int i = 0; i < c.ColumnCount(); ++i) {
    const Column& col = c.columns()[i];
    auto* renderer = new wxDataViewTextRenderer(wxASCII_STR("string"), wxDATAVIEW_CELL_INERT, ToAlignment(col.align));
    renderer->EnableEllipsize(wxELLIPSIZE_END);   // a cut text ends with "…"
    auto* column = new wxDataViewColumn(ToWx(col.caption), renderer, static_cast<unsigned>(i),
                                        col.width > 0 ? col.width : wxCOL_WIDTH_DEFAULT, ToAlignment(col.align),
                                        wxDATAVIEW_COL_RESIZABLE);
    list->AppendColumn(column);
    // A width of 0 keeps the column but never shows it.
    if (col.width <= 0) column->SetHidden(true);
  }
  FitListGeometry(list, kRowHeight, kHeaderHeight);
}

void SetSelection(Control& c, ModelList* list) {
  std::set<int> shown = list->SelectedRows();
  int count = std::min<int>(c.RowCount(), static_cast<int>(list->rows().GetCount()));
  for (int r = 0; r < count; ++r) {
    bool on = c.RowSelected(r);
    if ((shown.count(r) != 0) == on) continue;
    if (on) list->Select(list->rows().GetItem(r));
    else list->Unselect(list->rows().GetItem(r));
  }
}

// Announces every row as changed, so what reads the list from outside (the
// accessibility bus) sees the new texts; drawing reads them anyway.
void QueueRefresh(ModelList* list) {
  list->Refresh();
  if (list->refreshQueued) return;
  list->refreshQueued = true;
  list->CallAfter([list] {
    list->refreshQueued = false;
    RowsModel& rows = list->rows();
    for (unsigned r = 0; r < rows.GetCount(); ++r) rows.RowChanged(r);
  });
}

void SetRows(Control& c, ModelList* list) {
  RowsModel& rows = list->rows();
  unsigned now = static_cast<unsigned>(c.RowCount());
  unsigned shown = rows.GetCount();
  if (now == 0 || shown == 0) {
    if (now != shown) rows.Reset(now);
  } else if (now > shown) {
    for (unsigned r = shown; r < now; ++r) rows.RowAppended();
  } else if (now < shown) {
    wxArrayInt gone;
    for (unsigned r = now; r < shown; ++r) gone.Add(static_cast<int>(r));
    rows.RowsDeleted(gone);
  }
  SetSelection(c, list);
  QueueRefresh(list);
}

void SetSort(Control& c, ModelList* list) {
  for (unsigned i = 0; i < list->GetColumnCount(); ++i) {
    wxDataViewColumn* column = list->GetColumn(i);
    bool sorted = static_cast<int>(column->GetModelColumn()) == c.sortColumn();
    ShowSortIndicator(column, sorted, c.sortAscending());
  }
}

void SetRect(Control& c, ModelList* list) {
  const Rect& r = c.rect();
  list->SetSize(r.left, r.top, r.width, r.height);
}

void BindInput(DialogWindow& w, int id, ModelList* list) {
  list->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [&w, id, list](wxDataViewEvent&) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    for (int row : ReadSelection(*c, list)) {
      if (!w.accepting()) break;
      w.UserEvent(Event{id, Notify::SelChanged, row});
    }
  });
  list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [&w, id, list](wxDataViewEvent& e) {
    if (w.accepting()) w.UserEvent(Event{id, Notify::DoubleClicked, list->RowOf(e.GetItem())});
  });
  list->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [&w, id, list](wxDataViewEvent& e) {
    Control* c = w.dialog().Find(id);
    if (c == nullptr || !w.accepting()) return;
    int row = list->RowOf(e.GetItem());
    // A right click on a row not selected selects it alone first, as a
    // left click would.
    if (row >= 0 && !list->IsSelected(e.GetItem())) {
      list->UnselectAll();
      list->Select(e.GetItem());
      for (int added : ReadSelection(*c, list)) w.UserEvent(Event{id, Notify::SelChanged, added});
      if (!w.accepting()) return;
    }
    w.UserEvent(Event{id, Notify::RightClicked, row});
  });
  list->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, [&w, id](wxDataViewEvent& e) {
    wxDataViewColumn* column = e.GetDataViewColumn();
    if (column && w.accepting())
      w.UserEvent(Event{id, Notify::ColumnClicked, -1, static_cast<int>(column->GetModelColumn())});
  });

  // A plain click on the rows (the dialogs' NM_CLICK), with the row under the
  // mouse or -1; after the selection the press made. Not on the header.
  list->Bind(wxEVT_LEFT_DCLICK, [list](wxMouseEvent& e) {
    e.Skip();
    list->releaseEndsDoubleClick = true;
  });
  list->Bind(wxEVT_LEFT_UP, [&w, id, list](wxMouseEvent& e) {
    e.Skip();
    // The second click of a double click is the double click alone.
    bool ofDoubleClick = std::exchange(list->releaseEndsDoubleClick, false);
    if (!w.accepting() || w.OfferMouse(e, id) || ofDoubleClick) return;
    if (std::optional<int> row = RowAtScreenPoint(list, wxGetMousePosition()))
      w.UserEvent(Event{id, Notify::Clicked, *row});
  });
  for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN})
    list->Bind(type, [&w, id](wxMouseEvent& e) {
      if (!w.OfferMouse(e, id)) e.Skip();
    });
  list->Bind(wxEVT_SET_FOCUS, [&w, id](wxFocusEvent& e) {
    e.Skip();
    if (w.accepting()) w.UserFocus(id);
  });
}

}  // namespace

wxWindow* MakeListView(DialogWindow& w, Control& c, wxWindow* parent) {
  long style = wxBORDER_SUNKEN;
  style |= c.HasStyle(kSingleSelect) ? wxDV_SINGLE : wxDV_MULTIPLE;
  if (c.HasStyle(kGridLines)) style |= wxDV_HORIZ_RULES | wxDV_VERT_RULES;
  if (c.HasStyle(kNoHeader)) style |= wxDV_NO_HEADER;
  auto* list = new ModelList(parent, style, w, c.id());
  SetUpNativeList(list);
  BindInput(w, c.id(), list);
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
      SetRect(c, list);
      list->Enable(c.enabled());
      list->Show(c.visible());
      break;
    }
    case Aspect::Columns:
      SetColumns(c, list);
      SetRows(c, list);
      SetSort(c, list);
      break;
    case Aspect::Rows:
      SetRows(c, list);
      break;
    case Aspect::Cells:
      QueueRefresh(list);
      break;
    case Aspect::Selection:
      SetSelection(c, list);
      break;
    case Aspect::Sort:
      SetSort(c, list);
      break;
    case Aspect::Position:
      if (c.topRow() >= 0 && c.topRow() < static_cast<int>(list->rows().GetCount()))
        list->EnsureVisible(list->rows().GetItem(c.topRow()));
      break;
    case Aspect::Visible:
      list->Show(c.visible());
      break;
    case Aspect::Enabled:
      list->Enable(c.enabled());
      break;
    case Aspect::Rect:
      SetRect(c, list);
      break;
    case Aspect::Font: {
      wxFont font = w.FontFor(c);
      list->SetFont(font.IsOk() ? font : list->GetParent()->GetFont());
      FitListGeometry(list, kRowHeight, kHeaderHeight);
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
