#include "platform/gtk/gtk_platform.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/gtk/default_browser.h"
#include "platform/gtk/owned_widget.h"
#include "platform/gtk/picture_decoder.h"
#include "platform/gtk/popup_menu.h"

namespace lx::gtk {

namespace {

// ProcessPendingEvents handles what is waiting, but a busy page keeps posting new work to the
// loop; past this many rounds the events that were waiting at the call are long handled.
constexpr int kMaxPendingRounds = 10000;

}  // namespace

// A window while it is loaded, with what belongs to it: its tray icon and popup menus.
struct GtkPlatform::LoadedWindow {
  GtkPlatform* platform;
  const WindowForm* form;
  BuiltWindow built;
  std::unique_ptr<TrayIcon> tray;
  std::map<const MenuItem*, OwnedWidget> menus;

  LoadedWindow(GtkPlatform* owner, const WindowForm& window, BuiltWindow widgets)
      : platform(owner), form(&window), built(std::move(widgets)) {}

  ~LoadedWindow() {
    menus.clear();
    tray.reset();
    if (built.window != nullptr) {
      // Destroyed from here, not by GTK: no need to hear about it.
      g_signal_handlers_disconnect_by_data(built.window, this);
      gtk_widget_destroy(built.window);
    }
  }

  LoadedWindow(const LoadedWindow&) = delete;
  LoadedWindow& operator=(const LoadedWindow&) = delete;
};

GtkPlatform::GtkPlatform(EmbeddedBytes applicationIcon)
    : applicationIcon_(DecodePicture(applicationIcon)) {}

GtkPlatform::~GtkPlatform() { windows_.clear(); }

void GtkPlatform::NotifyPlatform(std::int32_t, void (*)()) {
  // Nothing on this desktop needs the start-up code or the routine.
}

void GtkPlatform::LoadStartWindow(const WindowForm& window) {
  startWindow_ = &window;
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) loaded = Build(window);
  if (loaded == nullptr) return;
  if (window.visibleWhenLoaded) gtk_widget_show(loaded->built.window);
  if (window.onCreated != nullptr && shell_ != nullptr) window.onCreated(*shell_);
}

std::int32_t GtkPlatform::RunMessageLoop(std::int32_t) {
  gtk_main();
  return 0;
}

void GtkPlatform::EndProgram(std::int32_t exitCode) {
  sound_.Stop();
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_flush(display);
  std::fflush(nullptr);
  // At once: no destructor or exit handler of the toolkits runs on the way out; the X server,
  // the tray and WebKit's web processes notice the closed connections and clean up after us.
  _exit(exitCode);
}

void GtkPlatform::LoadWindow(const WindowForm& window, const WindowForm& parent, bool show) {
  LoadedWindow* loaded = Find(window);
  if (loaded != nullptr) {
    if (show) gtk_window_present(GTK_WINDOW(loaded->built.window));
    return;
  }
  loaded = Build(window);
  if (loaded == nullptr) return;
  if (const LoadedWindow* over = Find(parent)) {
    gtk_window_set_transient_for(GTK_WINDOW(loaded->built.window),
                                 GTK_WINDOW(over->built.window));
  }
  if (show) gtk_widget_show(loaded->built.window);
}

void GtkPlatform::SetWindowCaption(const WindowForm& window, std::string_view text) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return;
  const std::string caption(text);
  gtk_header_bar_set_title(GTK_HEADER_BAR(loaded->built.titleBar), caption.c_str());
  gtk_window_set_title(GTK_WINDOW(loaded->built.window), caption.c_str());
}

void GtkPlatform::SetWindowVisible(const WindowForm& window, bool visible) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return;
  gtk_widget_set_visible(loaded->built.window, visible);
}

void GtkPlatform::SetTrayIcon(const WindowForm& window, EmbeddedBytes icon, std::string_view tip) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return;
  if (!loaded->tray) {
    const WindowForm* form = &window;
    loaded->tray = std::make_unique<TrayIcon>(
        [this, form](std::int32_t kind) {
          if (form->onTrayEvent != nullptr && shell_ != nullptr) form->onTrayEvent(*shell_, kind);
        },
        [this] { OnTrayLost(); });
  }
  loaded->tray->Set(icon, tip);
}

void GtkPlatform::PopUpTrayMenu(const WindowForm& window, const MenuItem& root) {
  LoadedWindow* loaded = Find(window);
  if (loaded == nullptr || shell_ == nullptr) return;
  const std::span<const MenuItem> tree = window.menu;
  // The root must be an entry of the window's own tree.
  const auto entry = std::find_if(tree.begin(), tree.end(),
                                  [&root](const MenuItem& item) { return &item == &root; });
  if (entry == tree.end()) return;
  OwnedWidget& menu = loaded->menus[&root];
  // The tree never changes while the program runs: one menu serves every popup.
  if (!menu) menu = BuildPopupMenu(tree, static_cast<std::size_t>(entry - tree.begin()), *shell_);
  PopUpAtPointer(menu.get());
}

void GtkPlatform::DestroyLoadedWindow(const WindowForm& window) {
  // Erasing the entry destroys the window.
  windows_.erase(&window);
}

void GtkPlatform::ProcessPendingEvents() {
  for (int round = 0; round < kMaxPendingRounds && gtk_events_pending(); ++round) {
    gtk_main_iteration_do(FALSE);
  }
}

void GtkPlatform::WaitMilliseconds(std::int32_t milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void GtkPlatform::PlayWaveFromMemory(EmbeddedBytes clip) { sound_.Play(clip); }

void GtkPlatform::OpenInDefaultBrowser(std::string_view url) { gtk::OpenInDefaultBrowser(url); }

const BuiltWindow* GtkPlatform::FindLoadedWindow(const WindowForm& window) const {
  const LoadedWindow* loaded = Find(window);
  return loaded != nullptr ? &loaded->built : nullptr;
}

const TrayIcon* GtkPlatform::FindTrayIcon(const WindowForm& window) const {
  const LoadedWindow* loaded = Find(window);
  return loaded != nullptr ? loaded->tray.get() : nullptr;
}

GtkWidget* GtkPlatform::FindPopupMenu(const WindowForm& window, const MenuItem& root) const {
  const LoadedWindow* loaded = Find(window);
  if (loaded == nullptr) return nullptr;
  auto it = loaded->menus.find(&root);
  return it != loaded->menus.end() ? it->second.get() : nullptr;
}

GtkPlatform::LoadedWindow* GtkPlatform::Find(const WindowForm& window) const {
  auto it = windows_.find(&window);
  return it != windows_.end() ? it->second.get() : nullptr;
}

GtkPlatform::LoadedWindow* GtkPlatform::Build(const WindowForm& window) {
  // Handlers are bound as the window is built, and they need the shell.
  g_return_val_if_fail(shell_ != nullptr, nullptr);
  auto loaded = std::make_unique<LoadedWindow>(
      this, window, BuildWindow(window, applicationIcon_.get(), *shell_));
  g_signal_connect(loaded->built.window, "delete-event", G_CALLBACK(OnDeleteEvent), loaded.get());
  g_signal_connect(loaded->built.window, "destroy", G_CALLBACK(OnDestroy), loaded.get());
  LoadedWindow* result = loaded.get();
  windows_[&window] = std::move(loaded);
  return result;
}

void GtkPlatform::Forget(const WindowForm& window) {
  auto it = windows_.find(&window);
  if (it == windows_.end()) return;
  it->second->built.window = nullptr;  // already on its way out
  windows_.erase(it);
}

bool GtkPlatform::OnCloseRequest(const WindowForm& window) {
  if (&window != startWindow_) return false;  // GTK destroys it; OnDestroy forgets it
  LoadedWindow* loaded = Find(window);
  if (loaded != nullptr) gtk_widget_hide(loaded->built.window);
  // With no tray to come back from, the loop returns and the program ends.
  const bool trayHoldsIcon = loaded != nullptr && loaded->tray && loaded->tray->IsEmbedded();
  if (!trayHoldsIcon && gtk_main_level() > 0) gtk_main_quit();
  return true;
}

void GtkPlatform::OnTrayLost() {
  if (startWindow_ == nullptr) return;
  LoadedWindow* loaded = Find(*startWindow_);
  if (loaded == nullptr || gtk_widget_get_visible(loaded->built.window)) return;
  gtk_window_present(GTK_WINDOW(loaded->built.window));
}

gboolean GtkPlatform::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto* loaded = static_cast<LoadedWindow*>(data);
  return loaded->platform->OnCloseRequest(*loaded->form) ? TRUE : FALSE;
}

void GtkPlatform::OnDestroy(GtkWidget*, gpointer data) {
  auto* loaded = static_cast<LoadedWindow*>(data);
  loaded->platform->Forget(*loaded->form);
}

}  // namespace lx::gtk
