/*
 * Builds a small GTK window with a header bar, a fixed-position client area, a button, two labels
 * and a popup menu. The window, title bar, client area, labels and menu get lx- style classes that
 * a skin's CSS can target. RedrawToplevel queues a draw and runs the main loop until the draw
 * signal fires or a 20-second timeout gives up. Pixel reads back one pixel of the window. The
 * destructor destroys the menu and the window, then drains pending events so that their teardown
 * runs before it returns.
 */
#include "tests/engine/skin_test_window.h"

#include "engine/glib_ptr.h"

namespace lx::engine::test {
namespace {

void AddClass(GtkWidget* widget, const char* name) {
  gtk_style_context_add_class(gtk_widget_get_style_context(widget), name);
}

// Both of RedrawToplevel's callbacks reach this through a pointer; it lives on that function's
// stack, so both have to be removed before it returns.
struct DrawWait {
  bool drawn = false;
  bool gave_up = false;
};

}  // namespace

// Handles only events already queued, without blocking.
void RunPendingEvents() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

SkinTestWindow::SkinTestWindow(const char* caption) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  AddClass(window_, "lx-window");
  gtk_window_set_default_size(GTK_WINDOW(window_), 360, 220);
  gtk_window_move(GTK_WINDOW(window_), 20, 20);

  title_bar_ = gtk_header_bar_new();
  AddClass(title_bar_, "lx-titlebar");
  gtk_header_bar_set_title(GTK_HEADER_BAR(title_bar_), caption);
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(title_bar_), TRUE);
  gtk_window_set_titlebar(GTK_WINDOW(window_), title_bar_);

  client_ = gtk_fixed_new();
  AddClass(client_, "lx-client");
  gtk_container_add(GTK_CONTAINER(window_), client_);

  button_ = gtk_button_new_with_label("确定");
  gtk_widget_set_size_request(button_, 96, 30);
  gtk_fixed_put(GTK_FIXED(client_), button_, 16, 16);

  label_ = gtk_label_new("欢迎使用岚汐音乐");
  AddClass(label_, "lx-label");
  gtk_fixed_put(GTK_FIXED(client_), label_, 16, 62);

  link_ = gtk_label_new("访问岚汐主页");
  AddClass(link_, "lx-link");
  gtk_fixed_put(GTK_FIXED(client_), link_, 16, 90);

  // A popup menu as the tray menu is built: items, a separator, a submenu.
  menu_ = gtk_menu_new();
  AddClass(menu_, "lx-menu");
  menu_item_ = gtk_menu_item_new_with_label("默认皮肤");
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), menu_item_);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), gtk_menu_item_new_with_label("蓝色经典"));
  menu_separator_ = gtk_separator_menu_item_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), menu_separator_);
  GtkWidget* more = gtk_menu_item_new_with_label("更换外观");
  GtkWidget* submenu = gtk_menu_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(submenu), gtk_menu_item_new_with_label("中国风色"));
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(more), submenu);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), more);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_), gtk_menu_item_new_with_label("退出系统"));
  gtk_widget_show_all(menu_);
  gtk_menu_attach_to_widget(GTK_MENU(menu_), window_, nullptr);

  gtk_widget_show_all(window_);
}

SkinTestWindow::~SkinTestWindow() {
  gtk_widget_destroy(menu_);
  gtk_widget_destroy(window_);
  RunPendingEvents();
}

bool RedrawToplevel(GtkWidget* toplevel) {
  DrawWait wait;
  const gulong handler = g_signal_connect_after(
      toplevel, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer data) -> gboolean {
        static_cast<DrawWait*>(data)->drawn = true;
        return FALSE;
      }),
      &wait);
  // Not a measure of speed: only a guard so that a window that never draws fails the test
  // instead of hanging it.
  const guint guard = g_timeout_add_seconds(
      20,
      +[](gpointer data) -> gboolean {
        static_cast<DrawWait*>(data)->gave_up = true;
        return G_SOURCE_REMOVE;
      },
      &wait);
  gtk_widget_queue_draw(toplevel);
  while (!wait.drawn && !wait.gave_up) g_main_context_iteration(nullptr, TRUE);
  // A timeout that already fired has removed itself, so only a pending one is removed here.
  if (!wait.gave_up) g_source_remove(guard);
  // Disconnected before wait goes out of scope.
  g_signal_handler_disconnect(toplevel, handler);
  RunPendingEvents();
  // Waits until the display has handled the requests, so a screen read afterwards sees the
  // drawing.
  gdk_display_sync(gtk_widget_get_display(toplevel));
  return wait.drawn;
}

Rgb SkinTestWindow::Pixel(int x, int y) const {
  const GObjectPtr<GdkPixbuf> pixbuf(
      gdk_pixbuf_get_from_window(gtk_widget_get_window(window_), x, y, 1, 1));
  // A failed read gives a default Rgb rather than an error.
  if (!pixbuf) return Rgb{};
  const guchar* p = gdk_pixbuf_read_pixels(pixbuf.get());
  // Takes the first three bytes as red, green and blue.
  return Rgb{p[0], p[1], p[2]};
}

}  // namespace lx::engine::test
