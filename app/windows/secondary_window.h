#pragma once
// What the four secondary windows share: the place they open at, their cursor, being shown on
// loading, and the font of the update window's texts.
#include <span>
#include <string_view>

#include "platform/forms.h"

namespace lx {

// The settings shared by AboutWindow, SupportWindow, UpdateWindow and ExitConfirmWindow; each
// adds its size, caption, background and controls.
WindowForm SecondaryWindow(std::string_view name, int width, int height, std::string_view caption,
                           std::span<const ControlForm> controls);

// 宋体-PUA, 16 pixels, bold, GB2312; fontconfig falls back to an installed CJK face.
inline constexpr Font kInformationFont{.face = "宋体-PUA", .height = -16, .weight = 700, .charset = 134};

}  // namespace lx
