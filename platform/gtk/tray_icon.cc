#include "platform/gtk/tray_icon.h"

#include <string>

#include "platform/gtk/picture_decoder.h"

// GtkStatusIcon is deprecated in GTK 3 in favour of desktop-specific tray protocols, but it is
// what XEmbed trays embed; it stays the one tray the backend offers until a StatusNotifierItem
// one is added.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace lx::gtk {

std::optional<std::int32_t> TrayEventKind(const GdkEventButton& press) {
  if (press.type == GDK_BUTTON_PRESS) {
    switch (press.button) {
      case GDK_BUTTON_PRIMARY: return 1;
      case GDK_BUTTON_SECONDARY: return 3;
      case GDK_BUTTON_MIDDLE: return 4;
      default: return std::nullopt;
    }
  }
  if (press.type == GDK_2BUTTON_PRESS && press.button == GDK_BUTTON_PRIMARY) return 2;
  return std::nullopt;
}

TrayIcon::TrayIcon(EventSink onEvent, LossSink onLost)
    : onEvent_(std::move(onEvent)), onLost_(std::move(onLost)) {}

TrayIcon::~TrayIcon() {
  // The icon may outlive this object in a pending signal emission; cut it loose first.
  if (icon_) {
    g_signal_handlers_disconnect_by_data(icon_.get(), this);
    gtk_status_icon_set_visible(icon_.get(), FALSE);
  }
}

void TrayIcon::Set(EmbeddedBytes icon, std::string_view tip) {
  GObjectPtr<GdkPixbuf> picture = DecodePicture(icon);
  if (!icon_) {
    icon_.reset(picture ? gtk_status_icon_new_from_pixbuf(picture.get())
                        : gtk_status_icon_new());
    // Every press is answered here; the icon's own activate and popup-menu signals stay unused.
    g_signal_connect(icon_.get(), "button-press-event", G_CALLBACK(OnButtonPress), this);
    g_signal_connect(icon_.get(), "notify::embedded", G_CALLBACK(OnEmbeddedChanged), this);
  } else if (picture) {
    gtk_status_icon_set_from_pixbuf(icon_.get(), picture.get());
  }
  const std::string text(tip);
  gtk_status_icon_set_tooltip_text(icon_.get(), text.c_str());
  gtk_status_icon_set_title(icon_.get(), text.c_str());
  gtk_status_icon_set_visible(icon_.get(), TRUE);
}

bool TrayIcon::IsEmbedded() const {
  return icon_ && gtk_status_icon_is_embedded(icon_.get());
}

gboolean TrayIcon::OnButtonPress(GtkStatusIcon*, GdkEventButton* event, gpointer self) {
  const std::optional<std::int32_t> kind = TrayEventKind(*event);
  if (!kind) return TRUE;
  // The sink may pop a menu up or change windows; copy it so it survives whatever it does.
  EventSink sink = static_cast<TrayIcon*>(self)->onEvent_;
  sink(*kind);
  return TRUE;
}

void TrayIcon::OnEmbeddedChanged(GObject*, GParamSpec*, gpointer self) {
  auto* tray = static_cast<TrayIcon*>(self);
  if (tray->IsEmbedded() || !tray->onLost_) return;
  LossSink sink = tray->onLost_;  // as for the events: it may change windows
  sink();
}

}  // namespace lx::gtk

G_GNUC_END_IGNORE_DEPRECATIONS
