#pragma once
// Owning pointers for the GLib, GObject and GStreamer values the backend holds. Each frees its
// value the way the library asks for: an object by dropping its reference, an error with
// g_error_free. std::unique_ptr calls a deleter only for a non-null value.
#include <glib-object.h>
#include <glib.h>

#include <memory>

namespace lx::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// One reference to a GObject: adopts a reference that is already owned (a *_new() result of a
// plain GObject). Widgets without a parent are held as OwnedWidget (owned_widget.h).
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// A new reference to an object owned elsewhere.
template <typename T>
GObjectPtr<T> Share(T* object) {
  if (object != nullptr) g_object_ref(object);
  return GObjectPtr<T>(object);
}

struct GErrorDeleter {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

// Lets a GErrorPtr receive an error from a call that reports through GError**.
class ErrorOut {
 public:
  explicit ErrorOut(GErrorPtr& target) : target_(target) {}
  ~ErrorOut() { target_.reset(raw_); }
  ErrorOut(const ErrorOut&) = delete;
  ErrorOut& operator=(const ErrorOut&) = delete;
  operator GError**() { return &raw_; }

 private:
  GErrorPtr& target_;
  GError* raw_ = nullptr;
};

}  // namespace lx::gtk
