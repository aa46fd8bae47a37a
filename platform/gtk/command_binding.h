#pragma once
// Binds a program handler to a GTK signal: when the signal is emitted, the handler runs with the
// shell. The binding is freed with the signal connection.
#include <glib-object.h>

#include "platform/forms.h"

namespace lx::gtk {

// For signals whose handler takes only the emitting object (GtkButton::clicked,
// GtkMenuItem::activate, GtkWidget::show). A null handler binds nothing.
void BindCommand(gpointer instance, const char* signal, CommandHandler handler, Shell& shell);

}  // namespace lx::gtk
