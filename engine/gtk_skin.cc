#include "engine/gtk_skin.h"

#include <gtk/gtk.h>

#include <utility>

#include "engine/glib_ptr.h"

namespace lx::engine {

// GTK loads the pictures of a style sheet from the resource bundle lazily, whenever it draws
// with a picture it has not loaded yet: the bundle stays registered while the provider lives.
class PreparedStyle {
 public:
  PreparedStyle(GObjectPtr<GtkCssProvider> provider, GResourcePtr resources)
      : resources_(std::move(resources)), provider_(std::move(provider)) {
    g_resources_register(resources_.get());
  }
  PreparedStyle(const PreparedStyle&) = delete;
  PreparedStyle& operator=(const PreparedStyle&) = delete;
  ~PreparedStyle() {
    provider_.reset();  // first: nothing names these pictures any more
    g_resources_unregister(resources_.get());
  }

  GtkStyleProvider* provider() const { return GTK_STYLE_PROVIDER(provider_.get()); }

 private:
  GResourcePtr resources_;
  GObjectPtr<GtkCssProvider> provider_;
};

namespace {

// The style in force and the screen it was added to. The screen is held weakly: should the
// display close, GObject clears the pointer and there is nothing left to remove the provider
// from.
class StyleInForce {
 public:
  StyleInForce() = default;
  StyleInForce(const StyleInForce&) = delete;
  StyleInForce& operator=(const StyleInForce&) = delete;
  // Also runs when the library is unloaded: the weak pointer lives in this library's memory
  // and must not outlive it.
  ~StyleInForce() { Remove(); }

  void Replace(GdkScreen* screen, PreparedStylePtr style) {
    if (style == style_ && screen == screen_) return;
    // The new one goes on before the old one comes off, so that no restyle in between shows the
    // windows without a skin.
    gtk_style_context_add_provider_for_screen(screen, style->provider(),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    Remove();
    style_ = std::move(style);
    screen_ = screen;
    g_object_add_weak_pointer(G_OBJECT(screen_), reinterpret_cast<gpointer*>(&screen_));
  }

  void Remove() {
    if (screen_ != nullptr) {
      g_object_remove_weak_pointer(G_OBJECT(screen_), reinterpret_cast<gpointer*>(&screen_));
      gtk_style_context_remove_provider_for_screen(screen_, style_->provider());
      screen_ = nullptr;
    }
    style_.reset();
  }

 private:
  PreparedStylePtr style_;
  GdkScreen* screen_ = nullptr;
};

StyleInForce& InForce() {
  static StyleInForce in_force;
  return in_force;
}

}  // namespace

bool HaveScreen() { return gdk_screen_get_default() != nullptr; }

PreparedStylePtr PrepareSkinStyle(std::string_view css, std::span<const std::uint8_t> resources) {
  // The bundle is copied: the caller's bytes go away when the call returns, GTK reads the
  // pictures whenever it draws.
  const GBytesPtr bytes(g_bytes_new(resources.data(), resources.size()));
  GError* raw_error = nullptr;
  GResourcePtr resource(g_resource_new_from_data(bytes.get(), &raw_error));
  if (!resource) {
    const GErrorPtr error(raw_error);
    return nullptr;
  }
  // A fresh provider each time: loading into the one in force would clear it first, and a
  // refused sheet would leave the windows bare.
  GObjectPtr<GtkCssProvider> provider(gtk_css_provider_new());
  const gboolean loaded = gtk_css_provider_load_from_data(
      provider.get(), css.data(), static_cast<gssize>(css.size()), &raw_error);
  const GErrorPtr error(raw_error);
  if (!loaded || error) return nullptr;
  return std::make_shared<PreparedStyle>(std::move(provider), std::move(resource));
}

StyleOutcome PutSkinStyleInForce(const PreparedStylePtr& style) {
  GdkScreen* screen = gdk_screen_get_default();
  if (screen == nullptr) return StyleOutcome::kNoDisplay;
  InForce().Replace(screen, style);
  return StyleOutcome::kInForce;
}

void RemoveSkinStyle() { InForce().Remove(); }

}  // namespace lx::engine
