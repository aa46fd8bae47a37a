#pragma once
// Windows, controls and menus as stored data. The program declares its windows as forms; a
// backend builds real widgets from them and delivers their events to the handlers bound here.
// Places and sizes are pixels. A window's place is its top-left corner on the screen and its size
// is the whole window, frame and title bar included; a control's place is relative to the client
// area of its parent (the window or an enclosing picture box) and may be negative.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/embedded_bytes.h"

namespace lx {

struct Shell;  // what handlers act through (app/shell.h)

using CommandHandler = void (*)(Shell&);
using TrayHandler = void (*)(Shell&, std::int32_t kind);

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class Pointer { Default, Hand };

enum class ControlKind { PictureBox, PictureButton, Label, HyperlinkBox, WebBrowser, ExtendedMenu };

struct Font {
  std::string_view face{};
  int height = 0;  // negative: a character height in pixels
  int weight = 400;
  int charset = 0;
};

struct ControlForm {
  std::string_view name{};
  ControlKind kind = ControlKind::Label;
  int parent = -1;  // index of the enclosing control in the window's list; -1: the window
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  Pointer pointer = Pointer::Default;
  EmbeddedBytes picture{};                 // picture box
  std::array<EmbeddedBytes, 4> images{};   // picture button slots 1 to 4
  std::string_view text{};                 // label text, hyperlink caption
  std::string_view url{};                  // web browser start page, hyperlink target
  std::optional<Color> textColor{};        // label
  const Font* font = nullptr;            // null: the platform's default font
  std::array<Color, 4> linkColors{};     // hyperlink box, in stored order
  CommandHandler onClicked = nullptr;    // picture button
};

struct MenuItem {
  int depth = 0;  // 0 the root, 1 an entry of the popped-up menu, 2 an entry of a submenu
  std::string_view text{};  // "-" is a separator line
  CommandHandler onSelected = nullptr;
  bool shown = true;
};

struct WindowForm {
  std::string_view name{};
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view caption{};
  std::optional<Color> background{};
  EmbeddedBytes backgroundPicture{};
  Pointer pointer = Pointer::Default;
  bool visibleWhenLoaded = true;
  EmbeddedBytes sound{};  // the window's own short sound; no handler plays it
  std::span<const ControlForm> controls{};
  std::span<const MenuItem> menu{};  // the window's menu tree, root first
  CommandHandler onCreated = nullptr;
  TrayHandler onTrayEvent = nullptr;
};

}  // namespace lx
