/*
 * Makes list boxes whose memory of the last told line can be rewritten, so code and clicks agree
 * on the selection.
 */
#include "platform/ui/wx/list_box.h"

#include <wx/checklst.h>

namespace ui::wxb {
namespace {

template <class Base>
class ModelListBox : public Base {
 public:
  explicit ModelListBox(wxWindow* parent) : Base(parent, wxID_ANY) {}
  // The line the toolkit compares the next click with.
  void TellOf(int sel) {
    this->m_oldSelections.clear();
    if (sel >= 0) this->m_oldSelections.push_back(sel);
  }
};

}  // namespace

wxListBox* NewListBox(wxWindow* parent, bool checks) {
  if (checks) return new ModelListBox<wxCheckListBox>(parent);
  return new ModelListBox<wxListBox>(parent);
}

void ShowListSelection(wxListBox* list, int sel) {
  // With 3 lines, a sel of 3 becomes -1: nothing is selected and the memory is emptied.
  if (sel < 0 || sel >= static_cast<int>(list->GetCount())) sel = -1;
  list->SetSelection(sel >= 0 ? sel : wxNOT_FOUND);
  // The two instantiations are unrelated types, so each needs its own cast.
  if (auto* plain = dynamic_cast<ModelListBox<wxListBox>*>(list)) plain->TellOf(sel);
  else if (auto* checks = dynamic_cast<ModelListBox<wxCheckListBox>*>(list)) checks->TellOf(sel);
}

void ShowFirstLine(wxListBox* list) {
  if (list->GetCount() > 0) list->SetFirstItem(0);
}

}  // namespace ui::wxb
