#include "platform/gtk/popup_menu.h"

#include <string>

#include "platform/gtk/command_binding.h"

namespace lx::gtk {

namespace {

constexpr std::string_view kSeparator = "-";

// Adds the children of tree[parent] to the menu shell and returns the index after them.
std::size_t AddChildren(GtkWidget* menu, std::span<const MenuItem> tree, std::size_t parent,
                        Shell& shell) {
  const int depth = tree[parent].depth;
  std::size_t i = parent + 1;
  while (i < tree.size() && tree[i].depth > depth) {
    const MenuItem& item = tree[i];
    const std::size_t itemIndex = i++;
    // Items deeper than one level below this one belong to the entry before them; an entry
    // without a proper parent has nowhere to stand.
    if (item.depth != depth + 1) continue;
    const bool hasChildren = i < tree.size() && tree[i].depth > item.depth;
    if (!item.shown) {
      while (i < tree.size() && tree[i].depth > item.depth) ++i;  // its submenu goes with it
      continue;
    }
    GtkWidget* entry = nullptr;
    if (item.text == kSeparator && !hasChildren) {
      entry = gtk_separator_menu_item_new();
    } else {
      const std::string text(item.text);
      entry = gtk_menu_item_new_with_label(text.c_str());
      if (hasChildren) {
        GtkWidget* submenu = gtk_menu_new();
        i = AddChildren(submenu, tree, itemIndex, shell);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), submenu);
        // GTK raises no choice for a header; its handler runs each time its submenu opens,
        // whether by hovering, clicking or the keyboard.
        BindCommand(submenu, "show", item.onSelected, shell);
      } else {
        BindCommand(entry, "activate", item.onSelected, shell);
      }
    }
    gtk_widget_show(entry);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
  }
  return i;
}

}  // namespace

OwnedWidget BuildPopupMenu(std::span<const MenuItem> tree, std::size_t rootIndex, Shell& shell) {
  OwnedWidget menu = Own(gtk_menu_new());
  if (rootIndex < tree.size()) AddChildren(menu.get(), tree, rootIndex, shell);
  return menu;
}

void PopUpAtPointer(GtkWidget* menu) {
  GdkEvent* current = gtk_get_current_event();
  if (current != nullptr) {
    gtk_menu_popup_at_pointer(GTK_MENU(menu), current);
    gdk_event_free(current);
    return;
  }
  // Called outside any event: place the menu's corner where the pointer stands on its screen.
  GdkDisplay* display = gtk_widget_get_display(menu);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  GdkScreen* screen = nullptr;
  int x = 0, y = 0;
  gdk_device_get_position(pointer, &screen, &x, &y);
  GdkWindow* root = gdk_screen_get_root_window(screen);
  const GdkRectangle at{x, y, 1, 1};
  gtk_menu_popup_at_rect(GTK_MENU(menu), root, &at, GDK_GRAVITY_NORTH_WEST,
                         GDK_GRAVITY_NORTH_WEST, nullptr);
}

}  // namespace lx::gtk
