#pragma once
// Owning pointers for the GLib objects, errors, byte buffers and resource bundles the engine
// makes.
#include <gio/gio.h>

#include <memory>

namespace lx::engine {

template <typename T>
struct GObjectUnref {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref<T>>;

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GBytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GResourceUnref {
  void operator()(GResource* resource) const { g_resource_unref(resource); }
};
using GResourcePtr = std::unique_ptr<GResource, GResourceUnref>;

}  // namespace lx::engine
