/*
 * Turns a Theme into a style sheet and a resource bundle: BuildThemeCss writes the sheet under a
 * prefix numbered by generation, and each picture present is bundled at the same path the sheet's
 * URLs name.
 */
#include "engine/skin_style.h"

#include <span>
#include <utility>

#include "engine/resource_bundle.h"
#include "engine/theme_css.h"

namespace lx::engine {

std::optional<SkinStyle> BuildSkinStyle(const Theme& theme, std::uint64_t generation) {
  SkinStyle style;
  // Generation 7 gives "/org/lanxi/skin-engine/7".
  style.resource_prefix = "/org/lanxi/skin-engine/" + std::to_string(generation);
  std::optional<std::string> css = BuildThemeCss(theme, style.resource_prefix);
  if (!css) return std::nullopt;
  style.css = std::move(*css);

  std::vector<BundleFile> files;
  for (std::size_t i = 0; i < kImageSlotCount; ++i) {
    if (theme.images[i].empty()) continue;
    const auto slot = static_cast<ImageSlot>(i + 1);
    files.push_back({ImageResourcePath(style.resource_prefix, slot), theme.images[i]});
  }
  style.resources = BuildResourceBundle(files);
  return style;
}

}  // namespace lx::engine
