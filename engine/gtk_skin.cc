#include "engine/gtk_skin.h"

#include <gtk/gtk.h>

#include <memory>
#include <utility>

#include "engine/glib_ptr.h"

namespace lx::engine {
namespace {

// A resource bundle registered with GIO for as long as it is held; GTK loads the pictures of a
// style sheet from it lazily, whenever it draws.
class RegisteredResources {
 public:
  explicit RegisteredResources(GResourcePtr resource) : resource_(std::move(resource)) {
    g_resources_register(resource_.get());
  }
  RegisteredResources(const RegisteredResources&) = delete;
  RegisteredResources& operator=(const RegisteredResources&) = delete;
  ~RegisteredResources() { g_resources_unregister(resource_.get()); }

 private:
  GResourcePtr resource_;
};

// The provider in force, its pictures and the screen it was added to. The screen is held
// weakly: should the display close, GObject clears the pointer and there is nothing left to
// remove the provider from.
class SkinStyleInForce {
 public:
  SkinStyleInForce() = default;
  SkinStyleInForce(const SkinStyleInForce&) = delete;
  SkinStyleInForce& operator=(const SkinStyleInForce&) = delete;
  // Also runs when the library is unloaded: the weak pointer lives in this library's memory
  // and must not outlive it.
  ~SkinStyleInForce() { Remove(); }

  void Replace(GdkScreen* screen, GObjectPtr<GtkCssProvider> provider,
               std::unique_ptr<RegisteredResources> resources) {
    // The new one goes on before the old one comes off, so that no restyle in between shows the
    // windows without a skin.
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider.get()),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    Remove();
    provider_ = std::move(provider);
    resources_ = std::move(resources);
    screen_ = screen;
    g_object_add_weak_pointer(G_OBJECT(screen_), reinterpret_cast<gpointer*>(&screen_));
  }

  void Remove() {
    if (screen_ != nullptr) {
      g_object_remove_weak_pointer(G_OBJECT(screen_), reinterpret_cast<gpointer*>(&screen_));
      gtk_style_context_remove_provider_for_screen(screen_, GTK_STYLE_PROVIDER(provider_.get()));
      screen_ = nullptr;
    }
    provider_.reset();
    resources_.reset();  // after the provider: nothing names these pictures any more
  }

 private:
  GObjectPtr<GtkCssProvider> provider_;
  std::unique_ptr<RegisteredResources> resources_;
  GdkScreen* screen_ = nullptr;
};

SkinStyleInForce& InForce() {
  static SkinStyleInForce in_force;
  return in_force;
}

}  // namespace

StyleOutcome PutSkinStyleInForce(std::string_view css, std::span<const std::uint8_t> resources) {
  GdkScreen* screen = gdk_screen_get_default();
  if (screen == nullptr) return StyleOutcome::kNoDisplay;

  // The bundle is copied: the caller's bytes go away when the call returns, GTK reads the
  // pictures whenever it draws.
  const GBytesPtr bytes(g_bytes_new(resources.data(), resources.size()));
  GError* raw_error = nullptr;
  GResourcePtr resource(g_resource_new_from_data(bytes.get(), &raw_error));
  if (!resource) {
    const GErrorPtr error(raw_error);
    return StyleOutcome::kRejected;
  }
  auto registered = std::make_unique<RegisteredResources>(std::move(resource));

  // A fresh provider each time: loading into the one in force would clear it first, and a
  // refused sheet would leave the windows bare.
  GObjectPtr<GtkCssProvider> provider(gtk_css_provider_new());
  const gboolean loaded = gtk_css_provider_load_from_data(
      provider.get(), css.data(), static_cast<gssize>(css.size()), &raw_error);
  const GErrorPtr error(raw_error);
  if (!loaded || error) return StyleOutcome::kRejected;

  InForce().Replace(screen, std::move(provider), std::move(registered));
  return StyleOutcome::kInForce;
}

void RemoveSkinStyle() { InForce().Remove(); }

}  // namespace lx::engine
