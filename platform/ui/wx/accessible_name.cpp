#include "platform/ui/wx/accessible_name.h"

#include <gtk/gtk.h>

#include "platform/ui/wx/dialog_window.h"
#include "platform/ui/wx/wx_text.h"

namespace ui::wxb {
namespace {

bool NamedByLabel(Kind kind) {
  switch (kind) {
    case Kind::Edit:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::CheckListBox:
    case Kind::ListView:
      return true;
    default:
      return false;
  }
}

void SetName(GtkWidget* widget, const char* utf8) {
  if (AtkObject* accessible = gtk_widget_get_accessible(widget)) atk_object_set_name(accessible, utf8);
}

}  // namespace

std::string AccessibleLabel(const Dialog& dialog, const Control& control) {
  if (!NamedByLabel(control.kind())) return {};
  const auto& order = dialog.order();
  for (size_t i = 1; i < order.size(); ++i) {
    if (order[i] != control.id()) continue;
    const Control& before = dialog.Item(order[i - 1]);
    return before.kind() == Kind::Static ? before.text() : std::string();
  }
  return {};
}

void ApplyAccessibleName(DialogWindow& w, const Control& control, wxWindow* widget) {
  if (widget == nullptr || !NamedByLabel(control.kind())) return;
  // Empty when the label went: the control then reads as unnamed again.
  const std::string utf8 = ToWx(AccessibleLabel(w.dialog(), control)).utf8_string();
  GtkWidget* outer = widget->GetHandle();
  if (outer == nullptr) return;
  SetName(outer, utf8.c_str());
  // The widget that takes the focus and the text sits inside a scroll pane
  // (multi-line edits, lists) or a combo box with an entry.
  if (GTK_IS_SCROLLED_WINDOW(outer) || (GTK_IS_COMBO_BOX(outer) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(outer))))
    if (GtkWidget* inner = gtk_bin_get_child(GTK_BIN(outer))) SetName(inner, utf8.c_str());
}

void LabelChanged(DialogWindow& w, const Control& label) {
  if (label.kind() != Kind::Static) return;
  const auto& order = w.dialog().order();
  for (size_t i = 0; i + 1 < order.size(); ++i)
    if (order[i] == label.id()) {
      const Control& next = w.dialog().Item(order[i + 1]);
      ApplyAccessibleName(w, next, w.WidgetOf(next.id()));
      return;
    }
}

}  // namespace ui::wxb
