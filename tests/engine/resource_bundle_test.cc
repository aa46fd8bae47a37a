// The resource bundle the engine serves a skin's pictures from, read back by GLib's own reader
// and by gdk-pixbuf, as GTK reads it when it draws.
#include "engine/resource_bundle.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/glib_ptr.h"
#include "tests/engine/skin_content_builder.h"

namespace lx::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Wraps the bundle bytes in GBytes and has GLib parse them. A parse failure is recorded as a
// non-fatal failure with GLib's message, and the empty pointer is returned for callers to ASSERT
// on.
GResourcePtr Open(const Bytes& bundle) {
  const GBytesPtr bytes(g_bytes_new(bundle.data(), bundle.size()));
  GError* raw = nullptr;
  GResourcePtr resource(g_resource_new_from_data(bytes.get(), &raw));
  const GErrorPtr error(raw);
  EXPECT_TRUE(resource) << (error ? error->message : "");
  return resource;
}

// A missing path gives an empty vector, just as an empty file does. Absent names are therefore
// checked separately, through g_resource_lookup_data returning null.
Bytes Lookup(GResource* resource, const std::string& path) {
  const GBytesPtr found(
      g_resource_lookup_data(resource, path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr));
  if (!found) return {};
  gsize size = 0;
  const auto* data = static_cast<const std::uint8_t*>(g_bytes_get_data(found.get(), &size));
  return Bytes(data, data + size);
}

TEST(ResourceBundle, GLibFindsEveryFileByItsPathAndNothingElse) {
  const Bytes small = {1, 2, 3};
  const Bytes odd(1001, 0x7E);  // a length that leaves the next file unaligned
  const Bytes empty;
  // Three files share a directory, one of them holds no bytes, and one lies under another root.
  // Lookup must tell apart siblings, an empty file and a different prefix.
  const std::vector<BundleFile> files = {
      {"/org/lanxi/skin-engine/1/a.png", small},
      {"/org/lanxi/skin-engine/1/b.png", odd},
      {"/org/lanxi/skin-engine/1/empty", empty},
      {"/other/a.png", small},
  };
  const GResourcePtr resource = Open(BuildResourceBundle(files));
  ASSERT_TRUE(resource);
  for (const BundleFile& file : files) {
    EXPECT_EQ(Lookup(resource.get(), file.path), Bytes(file.bytes.begin(), file.bytes.end()))
        << file.path;
  }
  // The directory itself, a name one letter short, a relative name and the root must all be
  // absent: only a file's exact full path resolves.
  for (const char* missing : {"/org/lanxi/skin-engine/1/c.png", "/org/lanxi/skin-engine/1",
                              "/org/lanxi/skin-engine/1/a.pn", "a.png", "/"}) {
    EXPECT_EQ(
        g_resource_lookup_data(resource.get(), missing, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr),
        nullptr)
        << missing;
  }
}

// An empty file list still yields a bundle that GLib accepts, and any lookup in it finds nothing.
TEST(ResourceBundle, AnEmptyBundleIsValid) {
  const GResourcePtr resource = Open(BuildResourceBundle({}));
  ASSERT_TRUE(resource);
  EXPECT_TRUE(Lookup(resource.get(), "/a").empty());
}

TEST(ResourceBundle, GdkPixbufLoadsAPictureFromItOnceRegistered) {
  const Bytes png = test::SolidPng(5, 4, Rgb{200, 10, 20});
  const std::vector<BundleFile> files = {{"/lx/test/picture.png", png}};
  const GResourcePtr resource = Open(BuildResourceBundle(files));
  ASSERT_TRUE(resource);
  // Registering makes the bundle visible to gdk_pixbuf_new_from_resource. It is unregistered right
  // after the load, when the pixbuf already holds decoded pixels.
  g_resources_register(resource.get());
  const GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_resource("/lx/test/picture.png", nullptr));
  g_resources_unregister(resource.get());
  ASSERT_TRUE(pixbuf);
  EXPECT_EQ(gdk_pixbuf_get_width(pixbuf.get()), 5);
  EXPECT_EQ(gdk_pixbuf_get_height(pixbuf.get()), 4);
  const guchar* p = gdk_pixbuf_read_pixels(pixbuf.get());
  // The first three bytes of the pixel data are the red, green and blue of the top-left pixel, and
  // they must equal the colour SolidPng was given.
  EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{200, 10, 20}));
}

}  // namespace
}  // namespace lx::engine
