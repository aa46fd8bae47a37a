#include "platform/gtk/web_view.h"

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "platform/gtk/default_browser.h"
#include "platform/gtk/widget_style.h"

namespace lx::gtk {

namespace {

void OpenOutside(WebKitNavigationAction* action) {
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  // A blank new window is one a script means to write into itself: nothing to open.
  if (uri == nullptr || *uri == '\0' || std::string_view(uri) == "about:blank") return;
  OpenInDefaultBrowser(uri);
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;  // WebKit decides
  OpenOutside(webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// window.open() asks for a view directly, without a new-window decision.
GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  OpenOutside(action);
  return nullptr;
}

// The web processes' sandbox is kept on; it can only be switched before the first of them starts.
void KeepSandboxOn() {
  WebKitWebContext* context = webkit_web_context_get_default();
  if (!webkit_web_context_get_sandbox_enabled(context)) {
    webkit_web_context_set_sandbox_enabled(context, TRUE);
  }
}

}  // namespace

GtkWidget* BuildWebView(const ControlForm& form) {
  static const bool sandboxed = (KeepSandboxOn(), true);
  (void)sandboxed;
  GtkWidget* view = webkit_web_view_new();
  // The view is taller than the window that shows it. GTK 3 places a GL-composited view by its
  // distance from the bottom of its window, so the page of such a view lands shifted down, partly
  // out of sight; drawn in software, it stands where it belongs.
  WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  AddStyleClass(view, "lx-web-view");
  ApplyPointer(view, form.pointer);
  g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(OnCreate), nullptr);
  if (!form.url.empty()) {
    const std::string address(form.url);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), address.c_str());
  }
  return view;
}

}  // namespace lx::gtk
