#pragma once
// Packs files into the byte layout of a GLib resource bundle (GVDB, as glib-compile-resources
// writes it), so that GTK can load a skin's pictures by resource:// URL from memory.
//
// GTK 3 reads the images of a style sheet through GIO files: a data: URL parses but never
// draws, while resource:// URLs are served from bundles registered in the process. Toolkit-free:
// the GTK side registers the bytes (gtk_skin).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lx::engine {

struct BundleFile {
  std::string path;  // absolute resource path, e.g. "/org/lanxi/skin-engine/1/title-bar.png"
  std::span<const std::uint8_t> bytes;
};

// The bundle: one hash table of uncompressed files, keyed by their full paths. Directories are
// not listed: GTK only looks files up by path.
std::vector<std::uint8_t> BuildResourceBundle(std::span<const BundleFile> files);

}  // namespace lx::engine
