#include "platform/ui/wx/native_list.h"

#include <gtk/gtk.h>

namespace ui::wxb {
namespace {

GtkTreeView* TreeOf(wxDataViewCtrl* list) { return GTK_TREE_VIEW(list->GtkGetTreeView()); }

GtkCssProvider* Style(const char* css) {
  GtkCssProvider* p = gtk_css_provider_new();
  gtk_css_provider_load_from_data(p, css, -1, nullptr);
  return p;
}

// The theme's padding and minimum height of header buttons, which would make
// the header taller than the list model assumes.
GtkCssProvider* CompactHeaderStyle() {
  static GtkCssProvider* provider = Style("button { min-height: 0; padding-top: 0; padding-bottom: 0; }");
  return provider;
}

// A row is never lower than the tree's expander (which lists do not show).
GtkCssProvider* CompactRowStyle() {
  static GtkCssProvider* provider = Style("treeview { -GtkTreeView-expander-size: 4; }");
  return provider;
}

void AddStyle(GtkWidget* widget, GtkCssProvider* provider) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  gtk_style_context_remove_provider(style, GTK_STYLE_PROVIDER(provider));
  gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

int VerticalFrame(GtkWidget* widget) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GtkStateFlags state = gtk_style_context_get_state(style);
  GtkBorder border, padding;
  gtk_style_context_get_border(style, state, &border);
  gtk_style_context_get_padding(style, state, &padding);
  return border.top + border.bottom + padding.top + padding.bottom;
}

}  // namespace

void SetUpNativeList(wxDataViewCtrl* list) { gtk_tree_view_set_enable_search(TreeOf(list), FALSE); }

void FitListGeometry(wxDataViewCtrl* list, int rowHeight, int headerHeight) {
  GtkTreeView* tree = TreeOf(list);
  AddStyle(GTK_WIDGET(tree), CompactRowStyle());
  // A row is its cells' height, the separator the theme puts between rows
  // and the grid line.
  gint separator = 0;
  gtk_widget_style_get(GTK_WIDGET(tree), "vertical-separator", &separator, nullptr);
  gint grid = 0;
  if (gtk_tree_view_get_grid_lines(tree) & GTK_TREE_VIEW_GRID_LINES_HORIZONTAL)
    gtk_widget_style_get(GTK_WIDGET(tree), "grid-line-width", &grid, nullptr);
  int cellHeight = std::max(1, rowHeight - separator - grid);
  for (unsigned i = 0; i < list->GetColumnCount(); ++i) {
    wxDataViewColumn* column = list->GetColumn(i);
    GtkCellRenderer* renderer = GTK_CELL_RENDERER(column->GetRenderer()->GetGtkHandle());
    // The text sits 6 pixels in from the cell's sides and has its whole
    // height, centred: a line's leading may go, never a glyph.
    gtk_cell_renderer_set_padding(renderer, 6, 0);
    gtk_cell_renderer_set_fixed_size(renderer, -1, cellHeight);
    auto* gtkColumn = GTK_TREE_VIEW_COLUMN(column->GetGtkHandle());
    // Clickable for the dialog's sort, which never lets the toolkit sort.
    gtk_tree_view_column_set_clickable(gtkColumn, TRUE);
    GtkWidget* button = gtk_tree_view_column_get_button(gtkColumn);
    GtkWidget* caption = gtk_tree_view_column_get_widget(gtkColumn);
    if (button == nullptr || caption == nullptr) continue;
    AddStyle(button, CompactHeaderStyle());
    gtk_widget_set_size_request(caption, -1, std::max(1, headerHeight - VerticalFrame(button)));
  }
  gtk_tree_view_columns_autosize(tree);
}

void ShowSortIndicator(wxDataViewColumn* column, bool shown, bool ascending) {
  auto* gtkColumn = GTK_TREE_VIEW_COLUMN(column->GetGtkHandle());
  gtk_tree_view_column_set_sort_indicator(gtkColumn, shown);
  if (!shown) return;
  // The program's header points up for an ascending sort; this desktop's
  // arrows point down for it unless its setting asks for the other arrows.
  gboolean alternative = FALSE;
  g_object_get(gtk_widget_get_settings(column->GetOwner()->GtkGetTreeView()), "gtk-alternative-sort-arrows",
               &alternative, nullptr);
  bool gtkAscending = alternative ? ascending : !ascending;
  gtk_tree_view_column_set_sort_order(gtkColumn, gtkAscending ? GTK_SORT_ASCENDING : GTK_SORT_DESCENDING);
}

std::optional<int> RowAtScreenPoint(wxDataViewCtrl* list, const wxPoint& screen) {
  GtkTreeView* tree = TreeOf(list);
  GdkWindow* bin = gtk_tree_view_get_bin_window(tree);
  if (bin == nullptr) return std::nullopt;
  gint left = 0, top = 0;
  gdk_window_get_origin(bin, &left, &top);
  int x = screen.x - left, y = screen.y - top;
  if (x < 0 || y < 0 || x >= gdk_window_get_width(bin) || y >= gdk_window_get_height(bin)) return std::nullopt;
  GtkTreePath* path = nullptr;
  if (!gtk_tree_view_get_path_at_pos(tree, x, y, &path, nullptr, nullptr, nullptr) || path == nullptr) return -1;
  int row = gtk_tree_path_get_depth(path) > 0 ? gtk_tree_path_get_indices(path)[0] : -1;
  gtk_tree_path_free(path);
  return row;
}

}  // namespace ui::wxb
