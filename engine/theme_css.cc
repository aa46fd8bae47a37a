#include "engine/theme_css.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/png_check.h"
#include "engine/skin_content.h"

namespace lx::engine {
namespace {

std::string Hex(Rgb c) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", c.r, c.g, c.b);
  return text.data();
}

bool IsPlainResourcePrefix(std::string_view prefix) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_';
  };
  return !prefix.empty() && prefix.front() == '/' && prefix.back() != '/' &&
         std::all_of(prefix.begin(), prefix.end(), allowed);
}

const char* ImageName(ImageSlot slot) {
  switch (slot) {
    case ImageSlot::kTitleBar: return "title-bar.png";
    case ImageSlot::kButtonNormal: return "button-normal.png";
    case ImageSlot::kButtonHover: return "button-hover.png";
    case ImageSlot::kButtonPressed: return "button-pressed.png";
    case ImageSlot::kWindowTexture: return "window-texture.png";
  }
  return "unknown.png";
}

// Appends "selector { declarations }" on lines of their own.
class Sheet {
 public:
  void Rule(const std::string& selectors, const std::string& declarations) {
    text_ += selectors + " {\n" + declarations + "}\n";
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string Decl(const std::string& property, const std::string& value) {
  return "  " + property + ": " + value + ";\n";
}

}  // namespace

std::string ImageResourcePath(std::string_view resource_prefix, ImageSlot slot) {
  return std::string(resource_prefix) + "/" + ImageName(slot);
}

std::optional<std::string> BuildThemeCss(const Theme& theme, std::string_view resource_prefix) {
  if (!IsPlainResourcePrefix(resource_prefix)) return std::nullopt;
  if (!IsSafeFontFamily(theme.font_family) || theme.font_size_pt < kMinFontSizePt ||
      theme.font_size_pt > kMaxFontSizePt) {
    return std::nullopt;
  }
  for (const ImageSlot slot : {ImageSlot::kTitleBar, ImageSlot::kButtonNormal,
                               ImageSlot::kButtonHover, ImageSlot::kButtonPressed}) {
    if (!CheckPng(theme.image(slot))) return std::nullopt;
  }
  const auto& texture = theme.image(ImageSlot::kWindowTexture);
  if (!texture.empty() && !CheckPng(texture)) return std::nullopt;

  const auto c = [&](ColourRole role) { return Hex(theme.colour(role)); };
  const auto url = [&](ImageSlot slot) {
    return "url('resource://" + ImageResourcePath(resource_prefix, slot) + "')";
  };
  // A button face: the skin's picture stretched over the button, its colour beneath it.
  const auto button_face = [&](ColourRole colour, ImageSlot picture) {
    return Decl("background-color", c(colour)) + Decl("background-image", url(picture)) +
           Decl("background-size", "100% 100%") + Decl("background-repeat", "no-repeat");
  };
  const std::string font = Decl("font-family", "\"" + theme.font_family + "\"") +
                           Decl("font-size", std::to_string(theme.font_size_pt) + "pt");
  Sheet sheet;

  // Windows. A window form's own background colour is applied by the backend above this sheet,
  // so the skin's colour shows only where the form sets none.
  sheet.Rule(
      "window.lx-window",
      Decl("background-color", c(ColourRole::kWindowBackground)) +
          Decl("background-image", texture.empty() ? "none" : url(ImageSlot::kWindowTexture)) +
          Decl("background-repeat", "repeat") + Decl("color", c(ColourRole::kWindowText)) + font);
  // Child combinators: a popup menu's window hangs below the window it belongs to, and must not
  // take the window's frame or separators.
  sheet.Rule("window.lx-window > decoration", Decl("border-color", c(ColourRole::kBorder)));
  sheet.Rule(".lx-client", Decl("color", c(ColourRole::kWindowText)));
  sheet.Rule(".lx-web-view", Decl("background-color", c(ColourRole::kWindowBackground)));
  sheet.Rule(".lx-picture-box",
             Decl("background-color", "transparent") + Decl("background-image", "none"));
  sheet.Rule(".lx-client separator", Decl("background-color", c(ColourRole::kBorder)));

  // The title bar, focused or not: without a window manager every window is in backdrop, and
  // a skin looks the same either way. The picture lies over the gradient.
  // A skin takes effect at once: no fading from the theme's colours into the skin's.
  const std::string at_once = Decl("transition", "none");
  const std::string title_text = Decl("color", c(ColourRole::kTitleBarText)) +
                                 Decl("text-shadow", "none") + Decl("-gtk-icon-shadow", "none");
  sheet.Rule(
      "headerbar.lx-titlebar, headerbar.lx-titlebar:backdrop",
      Decl("background-color", c(ColourRole::kTitleBarBottom)) +
          Decl("background-image", url(ImageSlot::kTitleBar) + ", linear-gradient(to bottom, " +
                                       c(ColourRole::kTitleBarTop) + ", " +
                                       c(ColourRole::kTitleBarBottom) + ")") +
          Decl("background-size", "100% 100%, auto") +
          Decl("background-repeat", "no-repeat, no-repeat") +
          Decl("border-color", c(ColourRole::kBorder)) + Decl("box-shadow", "none") + title_text +
          at_once);
  sheet.Rule(
      "headerbar.lx-titlebar .title, headerbar.lx-titlebar .subtitle, "
      "headerbar.lx-titlebar:backdrop .title, headerbar.lx-titlebar:backdrop .subtitle",
      title_text);
  sheet.Rule(
      "headerbar.lx-titlebar button.titlebutton, "
      "headerbar.lx-titlebar:backdrop button.titlebutton",
      Decl("background-color", "transparent") + Decl("background-image", "none") +
          Decl("border-color", "transparent") + Decl("box-shadow", "none") + title_text);
  sheet.Rule("headerbar.lx-titlebar button.titlebutton:hover",
             Decl("background-color", c(ColourRole::kButtonHover)) +
                 Decl("color", c(ColourRole::kButtonText)));

  // Buttons drawn by the toolkit wear the skin's faces; picture buttons show their own
  // pictures and stay flat.
  const std::string button_common = Decl("color", c(ColourRole::kButtonText)) +
                                    Decl("border-color", c(ColourRole::kBorder)) +
                                    Decl("box-shadow", "none") + Decl("text-shadow", "none") +
                                    Decl("-gtk-icon-shadow", "none") + at_once;
  sheet.Rule("button, button:backdrop",
             button_face(ColourRole::kButtonNormal, ImageSlot::kButtonNormal) + button_common);
  sheet.Rule("button:hover", button_face(ColourRole::kButtonHover, ImageSlot::kButtonHover));
  sheet.Rule("button:active, button:checked",
             button_face(ColourRole::kButtonPressed, ImageSlot::kButtonPressed));
  sheet.Rule(
      "button.lx-picture-button, button.lx-picture-button:hover, "
      "button.lx-picture-button:active, button.lx-picture-button:backdrop",
      Decl("background-color", "transparent") + Decl("background-image", "none") +
          Decl("border-color", "transparent") + Decl("box-shadow", "none"));

  // Texts. Labels with a stored colour keep it: the backend sets it above this sheet.
  sheet.Rule("label.lx-label", Decl("color", c(ColourRole::kLabelText)));
  sheet.Rule(".lx-link, .lx-link:link, .lx-link:visited, .lx-link link, .lx-link link:visited",
             Decl("color", c(ColourRole::kLinkText)));

  // Popup menus, the tray menu and its submenus alike.
  sheet.Rule("menu, menu.lx-menu, menu:backdrop",
             Decl("background-color", c(ColourRole::kMenuBackground)) +
                 Decl("background-image", "none") + Decl("color", c(ColourRole::kMenuText)) +
                 Decl("border-color", c(ColourRole::kBorder)) + font);
  sheet.Rule("menu menuitem, menu menuitem:backdrop",
             Decl("background-color", "transparent") + Decl("background-image", "none") +
                 Decl("color", c(ColourRole::kMenuText)) + Decl("text-shadow", "none") + at_once);
  sheet.Rule("menu menuitem:hover", Decl("background-color", c(ColourRole::kMenuHoverBackground)) +
                                        Decl("color", c(ColourRole::kMenuHoverText)));
  sheet.Rule("menu separator", Decl("background-color", c(ColourRole::kMenuSeparator)) +
                                   Decl("color", c(ColourRole::kMenuSeparator)));
  return sheet.Take();
}

}  // namespace lx::engine
