#include "bench/skin/skin_window.h"

#include <webkit2/webkit2.h>

#include "app/main_window.h"
#include "resources/carried_data.h"
#include "skins/skin_table.h"

namespace lx::bench {

namespace {

gint64 Deadline(double seconds) {
  return g_get_monotonic_time() + static_cast<gint64>(seconds * G_USEC_PER_SEC);
}

gboolean KeepWaking(gpointer) { return G_SOURCE_CONTINUE; }

// Runs the main loop until `done` or the deadline; a timeout source wakes the loop at the
// deadline so that it cannot sleep past it.
template <typename Done>
bool RunUntil(Done done, double seconds) {
  const gint64 deadline = Deadline(seconds);
  const guint wake = g_timeout_add(static_cast<guint>(seconds * 1000) + 1, KeepWaking, nullptr);
  while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(wake);
  return done();
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer finished) {
  if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(finished) = true;
}

}  // namespace

SkinWindow::SkinWindow()
    : platform_(carried::ApplicationIcon()),
      engine_(SkinEngineLibraryPath(files_, files_.ProgramDirectory())),
      skins_(files_, engine_, BuiltInSkins(), SkinEngineLibraryFile()),
      shell_{platform_, skins_} {
  platform_.AttachShell(shell_);
}

bool SkinWindow::Open(double page_seconds) {
  platform_.LoadStartWindow(MainWindow());
  const gtk::BuiltWindow* built = platform_.FindLoadedWindow(MainWindow());
  if (built == nullptr) return false;
  window_ = built->window;

  bool finished = false;
  for (GtkWidget* control : built->controls) {
    if (control != nullptr && WEBKIT_IS_WEB_VIEW(control)) {
      g_signal_connect(control, "load-changed", G_CALLBACK(OnLoadChanged), &finished);
    }
  }
  RunUntil([&] { return finished; }, page_seconds);
  g_signal_connect(gtk_widget_get_frame_clock(window_), "after-paint", G_CALLBACK(OnAfterPaint),
                   this);
  return WaitForFrame();
}

void SkinWindow::OnAfterPaint(GdkFrameClock*, gpointer self) {
  ++static_cast<SkinWindow*>(self)->paints_;
}

bool SkinWindow::WaitForFrame(double seconds) {
  // Frames are painted from the main loop only, so the next one starts after this call and
  // carries every change made before it. Asking for a redraw makes sure there is a next one.
  gtk_widget_queue_draw(window_);
  const unsigned long target = paints_ + 1;
  if (!RunUntil([&] { return paints_ >= target; }, seconds)) return false;
  gdk_display_sync(gtk_widget_get_display(window_));
  return true;
}

}  // namespace lx::bench
