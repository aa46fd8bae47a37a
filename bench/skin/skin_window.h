#pragma once
// The program's main window on a real display, with the program's own skin manager and engine
// (written beside this executable as SkinH_EL.dll and loaded by the real binder), built by the
// GTK backend from the main window's form exactly as the program builds it at start.
#include <gtk/gtk.h>

#include "app/shell.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/posix/dl_skin_engine_binder.h"
#include "platform/posix/posix_file_system.h"
#include "skins/skin_manager.h"

namespace lx::bench {

class SkinWindow {
 public:
  // GTK must be initialised on a display.
  SkinWindow();
  SkinWindow(const SkinWindow&) = delete;
  SkinWindow& operator=(const SkinWindow&) = delete;

  // Loads the main window (its created handler applies skin 5, as at start), then waits for its
  // page to finish loading (or `page_seconds`) and for the window to be painted.
  bool Open(double page_seconds);

  SkinManager& skins() { return skins_; }
  bool bound() const { return engine_.bound(); }

  // Runs the main loop until the window has painted a frame that starts after this call, then
  // waits for the X server to have carried out the drawing. False after `seconds` without one.
  bool WaitForFrame(double seconds = 2.0);

 private:
  static void OnAfterPaint(GdkFrameClock*, gpointer self);

  gtk::GtkPlatform platform_;
  PosixFileSystem files_;
  DlSkinEngineBinder engine_;
  SkinManager skins_;
  Shell shell_;
  GtkWidget* window_ = nullptr;
  unsigned long paints_ = 0;
};

}  // namespace lx::bench
