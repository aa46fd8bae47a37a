#include "platform/gtk/default_browser.h"

#include <gdk/gdk.h>
#include <gio/gio.h>

#include <string>

#include "platform/gtk/glib_ptr.h"

namespace lx::gtk {

void OpenInDefaultBrowser(std::string_view url) {
  const std::string address(url);
  GObjectPtr<GdkAppLaunchContext> context;
  if (GdkDisplay* display = gdk_display_get_default()) {
    context.reset(gdk_display_get_app_launch_context(display));
  }
  // No callback: the outcome is not wanted. The call keeps its own reference to the context.
  g_app_info_launch_default_for_uri_async(address.c_str(), G_APP_LAUNCH_CONTEXT(context.get()),
                                          nullptr, nullptr, nullptr);
}

bool IsWebAddress(std::string_view uri) {
  const std::string text(uri);
  // Lower case and interned: nothing to free.
  const char* scheme = g_uri_peek_scheme(text.c_str());
  if (scheme == nullptr) return false;
  const std::string_view name(scheme);
  if (name != "http" && name != "https") return false;
  // A host follows: "http:" alone, or with a bare path, names no web page.
  return uri.substr(name.size()).starts_with("://");
}

}  // namespace lx::gtk
