#pragma once
// A picture button: a flat button that shows its stored images and nothing of its own.
#include <gtk/gtk.h>

#include "platform/forms.h"

namespace lx::gtk {

// Shows image slot 1; while the pointer is over the button or it is held down, slot 2 (the
// brighter image) when the form stores one. Slots 3 and 4 are not used. A click runs the form's
// clicked handler with the shell. Style class: button.lx-picture-button.
GtkWidget* BuildPictureButton(const ControlForm& form, Shell& shell);

}  // namespace lx::gtk
