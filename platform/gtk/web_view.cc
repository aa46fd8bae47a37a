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
  // A blank new window is one a script means to write into itself: nothing to open. The page
  // comes over plain HTTP, so it may send only web addresses outside, never another scheme whose
  // handler would start some other program.
  if (uri == nullptr || !IsWebAddress(uri)) return;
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

// Set up once, before the first web process starts:
// - The web processes' sandbox is kept on; it can only be switched before the first of them starts.
// - No DMA-BUF renderer: the page is drawn in software anyway (see BuildWebView), and setting the
//   renderer up started a GPU driver in this process (Mesa's software one here) that held the
//   window up by some 150 ms. The page reaches the view through shared memory instead.
// - No system memory monitor in this process: it read /proc/meminfo byte by byte every few seconds
//   and was most of the program's CPU time while idle. Each web process still watches its own
//   memory.
// - One page that never navigates: the smallest caches.
// A WEBKIT_ variable the user has set wins over ours.
void PrepareWebEngine() {
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
  g_setenv("WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR", "1", FALSE);
  WebKitWebContext* context = webkit_web_context_get_default();
  if (!webkit_web_context_get_sandbox_enabled(context)) {
    webkit_web_context_set_sandbox_enabled(context, TRUE);
  }
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
}

constexpr const char* kPendingLoad = "lx-pending-load";

// The start page, waiting for the main loop.
struct PendingLoad {
  std::string address;
  guint source = 0;
};

void ForgetPendingLoad(gpointer data) {
  auto* pending = static_cast<PendingLoad*>(data);
  if (pending->source != 0) g_source_remove(pending->source);
  delete pending;
}

gboolean StartLoading(gpointer view) {
  auto* pending = static_cast<PendingLoad*>(g_object_get_data(G_OBJECT(view), kPendingLoad));
  pending->source = 0;
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), pending->address.c_str());
  g_object_set_data(G_OBJECT(view), kPendingLoad, nullptr);
  return G_SOURCE_REMOVE;
}

void OnViewDestroyed(GtkWidget* view, gpointer) {
  g_object_set_data(G_OBJECT(view), kPendingLoad, nullptr);
}

}  // namespace

GtkWidget* BuildWebView(const ControlForm& form) {
  static const bool prepared = (PrepareWebEngine(), true);
  (void)prepared;
  GtkWidget* view = webkit_web_view_new();
  // The view is taller than the window that shows it. GTK 3 places a GL-composited view by its
  // distance from the bottom of its window, so the page of such a view lands shifted down, partly
  // out of sight; drawn in software, it stands where it belongs.
  WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The page never navigates back: no back-forward cache.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  AddStyleClass(view, "lx-web-view");
  ApplyPointer(view, form.pointer);
  g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(OnCreate), nullptr);
  // The page starts loading as soon as the main loop runs, once the window has gone to the
  // screen: starting the web processes took some 50 ms that the window no longer waits for. Ahead
  // of the first paint, so that they start up while the window paints.
  if (!form.url.empty()) {
    auto* pending = new PendingLoad{std::string(form.url)};
    g_object_set_data_full(G_OBJECT(view), kPendingLoad, pending, ForgetPendingLoad);
    pending->source = g_idle_add_full(G_PRIORITY_HIGH_IDLE, StartLoading, view, nullptr);
    g_signal_connect(view, "destroy", G_CALLBACK(OnViewDestroyed), nullptr);
  }
  return view;
}

}  // namespace lx::gtk
