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
  GErrorPtr ignored;
  g_app_info_launch_default_for_uri(address.c_str(), G_APP_LAUNCH_CONTEXT(context.get()),
                                    ErrorOut(ignored));
}

}  // namespace lx::gtk
