#include "platform/gtk/picture_decoder.h"

namespace lx::gtk {

GObjectPtr<GdkPixbuf> DecodePicture(EmbeddedBytes bytes) {
  if (bytes.empty()) return nullptr;
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  GErrorPtr error;
  if (!gdk_pixbuf_loader_write(loader.get(), bytes.data, bytes.size, ErrorOut(error))) {
    // The loader must still be closed before it is freed; its own complaint adds nothing.
    gdk_pixbuf_loader_close(loader.get(), nullptr);
    return nullptr;
  }
  if (!gdk_pixbuf_loader_close(loader.get(), ErrorOut(error))) return nullptr;
  return Share(gdk_pixbuf_loader_get_pixbuf(loader.get()));
}

}  // namespace lx::gtk
