#pragma once
// A hyperlink box: a caption that opens its target in the default browser when clicked.
#include <gtk/gtk.h>

#include "platform/forms.h"

namespace lx::gtk {

// The four stored colours, in order, serve: 1 the caption before the link has been followed,
// 2 the caption once it has been followed, 3 the box's ground, 4 the caption while the pointer is
// over it. The box always shows the hand pointer. A click with the first button opens the target
// itself: no handler of the program runs and no cue plays. Style class: .lx-link.
GtkWidget* BuildHyperlinkBox(const ControlForm& form);

}  // namespace lx::gtk
