#pragma once
// The web browser control: a WebKitGTK view of its start page.
//
// Platform-specific: WebKitGTK runs the page in web processes of its own, inside its sandbox. A
// page that asks for a new window (a link with a target of its own, window.open) gets none: the
// address goes to the user's default browser instead.
#include <gtk/gtk.h>

#include "platform/forms.h"

namespace lx::gtk {

// A view that loads the form's start page. The view takes the stored size; it is not fitted to
// its window. Style class: .lx-web-view.
GtkWidget* BuildWebView(const ControlForm& form);

}  // namespace lx::gtk
