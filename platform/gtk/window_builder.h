#pragma once
// Builds a GTK window and its controls from a stored window form.
//
// The window's frame is drawn by the program: a header bar carrying the caption, set as the
// window's title bar, so that a skin restyles the whole window. The stored size is the size of
// the whole window, title bar included; the client area is what remains below the title bar.
//
// Style classes the skin engine reaches: window.lx-window, the header bar .lx-titlebar, the
// client area .lx-client, .lx-picture-box, button.lx-picture-button, label.lx-label, .lx-link,
// .lx-web-view. Every widget is also named after its form (GtkWidget:name).
#include <gtk/gtk.h>

#include <vector>

#include "platform/forms.h"

namespace lx::gtk {

struct BuiltWindow {
  GtkWidget* window = nullptr;    // the toplevel; GTK owns it until it is destroyed
  GtkWidget* titleBar = nullptr;  // the header bar
  GtkWidget* client = nullptr;    // the client area: controls stand relative to it
  // One per stored control, in stored order; null for a kind that shows nothing here (the
  // extended-menu control).
  std::vector<GtkWidget*> controls;
};

// Builds the window, hidden, at its stored place and size. Controls stand at their stored places
// relative to their parent (the client area or an enclosing picture box), each shown when the
// form says so; labels lie beneath the other controls, which stack in stored order, later ones
// on top. Handlers run with the shell. The icon (may be null) becomes the window's icon.
BuiltWindow BuildWindow(const WindowForm& form, GdkPixbuf* icon, Shell& shell);

// Builds one control, not yet placed and not yet shown; null for a kind with nothing to show.
GtkWidget* BuildControl(const ControlForm& form, Shell& shell);

}  // namespace lx::gtk
