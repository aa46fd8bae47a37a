#pragma once
// Turns carried picture bytes (JPEG, BMP, ICO) into a pixbuf.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/embedded_bytes.h"
#include "platform/gtk/glib_ptr.h"

namespace lx::gtk {

// The picture held in the bytes, or null when they are empty or no loader understands them. The
// format is found from the bytes themselves; for an icon file, the loader picks its largest image.
GObjectPtr<GdkPixbuf> DecodePicture(EmbeddedBytes bytes);

}  // namespace lx::gtk
