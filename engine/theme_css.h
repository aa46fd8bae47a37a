#pragma once
// Turns a Theme into the GTK 3 style sheet that restyles the program's windows. The sheet is
// built only from checked values: colours as #rrggbb, a font family from a safe character set,
// a size in range, and pictures that passed the PNG check, named by resource:// URLs that the
// engine serves from memory (resource_bundle.h). Nothing of the skin file reaches the sheet as
// text.
//
// Style classes that the GTK backend gives the program's widgets, and that the sheet uses:
//   window.lx-window, headerbar.lx-titlebar, .lx-client, .lx-picture-box,
//   button.lx-picture-button, label.lx-label, .lx-link, .lx-web-view, menu.lx-menu
// Menus, menu items, separators and buttons are also styled by their node names, so that
// submenus and the header bar's own buttons follow the skin.
#include <optional>
#include <string>
#include <string_view>

#include "engine/theme.h"

namespace lx::engine {

// Where the sheet expects the picture of `slot`: `resource_prefix` + "/" + a fixed name.
std::string ImageResourcePath(std::string_view resource_prefix, ImageSlot slot);

// The style sheet, or nothing when the theme holds a value that failed its check or the prefix
// is not a plain absolute path ('/' and [A-Za-z0-9_-] only).
std::optional<std::string> BuildThemeCss(const Theme& theme, std::string_view resource_prefix);

}  // namespace lx::engine
