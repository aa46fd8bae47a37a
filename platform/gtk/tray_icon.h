#pragma once
// The window's icon in the notification area and the kinds of the user's actions on it.
//
// Platform-specific: the icon is a GtkStatusIcon, which stands in XEmbed system trays (the
// freedesktop.org system tray protocol). Where no tray is running the icon is not embedded and no
// action on it can arrive.
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/embedded_bytes.h"
#include "platform/gtk/glib_ptr.h"

namespace lx::gtk {

// Tray event kinds: 1 left click, 2 left double click, 3 right click, 4 middle click. Every left
// press counts as a click, so a double click arrives as kind 1, kind 1, then kind 2 once (GDK
// reports the second press of a pair twice: as a press and as a double press). A triple press
// and presses of other buttons have no kind.
std::optional<std::int32_t> TrayEventKind(const GdkEventButton& press);

class TrayIcon {
 public:
  using EventSink = std::function<void(std::int32_t kind)>;
  using LossSink = std::function<void()>;

  // onEvent hears the user's actions on the icon; onLost (may be empty) hears that the tray
  // holding the icon let it go (the tray ended or crashed), so the user can no longer reach it.
  explicit TrayIcon(EventSink onEvent, LossSink onLost = {});
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Shows the icon (the bytes of an ICO file; the loader picks its largest image) with its tip.
  void Set(EmbeddedBytes icon, std::string_view tip);
  // True while a tray holds the icon, so the user can reach it.
  bool IsEmbedded() const;
  GtkStatusIcon* widget() const { return icon_.get(); }

 private:
  static gboolean OnButtonPress(GtkStatusIcon*, GdkEventButton* event, gpointer self);
  static void OnEmbeddedChanged(GObject*, GParamSpec*, gpointer self);

  EventSink onEvent_;
  LossSink onLost_;
  GObjectPtr<GtkStatusIcon> icon_;
};

}  // namespace lx::gtk
