#pragma once
// A popup menu built from the entries under one item of a window's stored menu tree.
#include <gtk/gtk.h>

#include <span>

#include "platform/forms.h"
#include "platform/gtk/owned_widget.h"

namespace lx::gtk {

// Builds the menu of the items under the root (the item at rootIndex of the tree): the items one
// level deeper are its entries, each item's deeper items its submenu, "-" a separator line.
// Hidden items are left out. An entry with a handler runs it when chosen; the handler of a
// submenu header runs each time its submenu opens.
OwnedWidget BuildPopupMenu(std::span<const MenuItem> tree, std::size_t rootIndex, Shell& shell);

// Pops the menu up at the pointer: for the event being handled (the tray press) when there is
// one, otherwise where the pointer stands.
void PopUpAtPointer(GtkWidget* menu);

}  // namespace lx::gtk
