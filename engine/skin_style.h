#pragma once
// What puts a theme in force: the style sheet and the bundle of pictures it names. Toolkit-free.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/theme.h"

namespace lx::engine {

struct SkinStyle {
  std::string css;
  std::vector<std::uint8_t> resources;  // a GLib resource bundle: resource_bundle.h
  std::string resource_prefix;
};

// `generation` gives each skin put in force picture paths of its own, so that a new skin never
// meets pictures GTK has cached for an earlier one.
std::optional<SkinStyle> BuildSkinStyle(const Theme& theme, std::uint64_t generation);

}  // namespace lx::engine
