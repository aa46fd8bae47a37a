/*
 * Parses a style sheet in a fresh GTK provider and returns the message of the error GTK reports,
 * or an empty string when loading succeeds.
 */
#include "tests/engine/gtk_css_check.h"

#include <gtk/gtk.h>

#include "engine/glib_ptr.h"

namespace lx::engine::test {

std::string GtkCssError(std::string_view css) {
  const GObjectPtr<GtkCssProvider> provider(gtk_css_provider_new());
  GError* raw = nullptr;
  gtk_css_provider_load_from_data(provider.get(), css.data(), static_cast<gssize>(css.size()),
                                  &raw);
  const GErrorPtr error(raw);
  return error ? error->message : "";
}

}  // namespace lx::engine::test
