/*
 * Lays one shared style sheet over a notebook's own GTK widget, at application priority so that it
 * outranks the theme's tab spacing.
 */
#include "platform/ui/wx/native_tabs.h"

#include <gtk/gtk.h>

namespace ui::wxb {

void UseCompactTabs(wxNotebook* tabs) {
  // Built on the first call and then kept, so later notebooks share one provider.
  static GtkCssProvider* provider = [] {
    GtkCssProvider* p = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        p, "header { padding: 0; } header tabs { margin: 0; } tab { min-height: 0; padding: 1px 10px; }", -1, nullptr);
    return p;
  }();
  GtkStyleContext* style = gtk_widget_get_style_context(GTK_WIDGET(tabs->GetHandle()));
  gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

}  // namespace ui::wxb
