#pragma once
// The desktop operations of the program on a Linux desktop: GTK 3 windows, a GtkStatusIcon in the
// notification area, WebKitGTK for the web browser control, GStreamer for sound and GIO for the
// default browser.
//
// Platform-specific, where the operations leave the desktop its choice:
// - NotifyPlatform does nothing: nothing on this desktop needs the code or the routine.
// - LoadStartWindow shows the window, then runs its created handler before returning (the window
//   is mapped, not yet painted: it paints once the message loop runs).
// - RunMessageLoop runs the GTK main loop; its operand means nothing. It returns when the start
//   window is closed by its frame while no tray holds the icon. While a tray holds it, closing
//   the start window only hides it (its page keeps playing; the tray brings it back). Should the
//   tray let the icon go (it ended or crashed) while the start window is hidden, the window is
//   shown again: nothing else could bring it back.
// - EndProgram stops the sound and ends the process at once with the code.
// - LoadWindow's switch says whether the window is shown at once. A window that is already
//   loaded is not built again: with the switch set, it is brought to the front. A secondary
//   window closed by its frame is destroyed; a later load builds it anew.
// - Tray kinds: see TrayEventKind (tray_icon.h). The submenu headers' handlers run each time
//   their submenu opens (popup_menu.h).
// - PlayWaveFromMemory returns at once; a new clip cuts the one still sounding.
#include <gtk/gtk.h>

#include <map>
#include <memory>

#include "app/shell.h"
#include "platform/gtk/glib_ptr.h"
#include "platform/gtk/sound_player.h"
#include "platform/gtk/tray_icon.h"
#include "platform/gtk/window_builder.h"
#include "platform/platform.h"

namespace lx::gtk {

class GtkPlatform final : public Platform {
 public:
  // GTK must be initialised. The application icon (an ICO file) becomes every window's icon.
  explicit GtkPlatform(EmbeddedBytes applicationIcon);
  ~GtkPlatform() override;
  GtkPlatform(const GtkPlatform&) = delete;
  GtkPlatform& operator=(const GtkPlatform&) = delete;

  // The shell that handlers run with. Must be attached before the first window is loaded.
  void AttachShell(Shell& shell) { shell_ = &shell; }

  void NotifyPlatform(std::int32_t code, void (*routine)()) override;
  void LoadStartWindow(const WindowForm& window) override;
  std::int32_t RunMessageLoop(std::int32_t value) override;
  [[noreturn]] void EndProgram(std::int32_t exitCode) override;
  void LoadWindow(const WindowForm& window, const WindowForm& parent, bool show) override;
  void SetWindowCaption(const WindowForm& window, std::string_view text) override;
  void SetWindowVisible(const WindowForm& window, bool visible) override;
  void SetTrayIcon(const WindowForm& window, EmbeddedBytes icon, std::string_view tip) override;
  void PopUpTrayMenu(const WindowForm& window, const MenuItem& root) override;
  void DestroyLoadedWindow(const WindowForm& window) override;
  void ProcessPendingEvents() override;
  void WaitMilliseconds(std::int32_t milliseconds) override;
  void PlayWaveFromMemory(EmbeddedBytes clip) override;
  void OpenInDefaultBrowser(std::string_view url) override;

  // The live widgets of a loaded window; null when the window is not loaded.
  const BuiltWindow* FindLoadedWindow(const WindowForm& window) const;
  // The window's tray icon; null before SetTrayIcon.
  const TrayIcon* FindTrayIcon(const WindowForm& window) const;
  // The popup menu last popped up for the window and root; null before PopUpTrayMenu.
  GtkWidget* FindPopupMenu(const WindowForm& window, const MenuItem& root) const;
  bool IsSounding() const { return sound_.IsSounding(); }

 private:
  struct LoadedWindow;

  LoadedWindow* Find(const WindowForm& window) const;
  LoadedWindow* Build(const WindowForm& window);
  // GTK destroyed the window (a secondary window closed by its frame). DestroyLoadedWindow does
  // not come through here: it disconnects first.
  void Forget(const WindowForm& window);
  // The window's frame asked to close it. True: the close is handled here.
  bool OnCloseRequest(const WindowForm& window);
  // The tray let the icon go: a hidden start window would be out of the user's reach.
  void OnTrayLost();

  static gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer loaded);
  static void OnDestroy(GtkWidget*, gpointer loaded);

  Shell* shell_ = nullptr;
  GObjectPtr<GdkPixbuf> applicationIcon_;
  const WindowForm* startWindow_ = nullptr;
  std::map<const WindowForm*, std::unique_ptr<LoadedWindow>> windows_;
  SoundPlayer sound_;
};

}  // namespace lx::gtk
