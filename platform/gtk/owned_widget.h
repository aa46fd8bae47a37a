#pragma once
#include <gtk/gtk.h>

#include <memory>

namespace lx::gtk {

// A widget that has no parent to own it (a popup menu): the holder keeps one reference and
// destroys the widget when it lets go, which also takes it off the screen.
struct WidgetDestroyer {
  void operator()(GtkWidget* widget) const {
    gtk_widget_destroy(widget);
    g_object_unref(widget);
  }
};
using OwnedWidget = std::unique_ptr<GtkWidget, WidgetDestroyer>;

// Takes the floating reference of a newly built widget.
inline OwnedWidget Own(GtkWidget* widget) {
  g_object_ref_sink(widget);
  return OwnedWidget(widget);
}

}  // namespace lx::gtk
