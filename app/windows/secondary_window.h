#pragma once
// What the four secondary windows share: the place they open at, their cursor and being shown on
// loading.
#include <span>
#include <string_view>

#include "platform/forms.h"

namespace lx {

// The settings shared by AboutWindow, SupportWindow, UpdateWindow and ExitConfirmWindow; each
// adds its size, caption, background and controls.
WindowForm SecondaryWindow(std::string_view name, int width, int height, std::string_view caption,
                           std::span<const ControlForm> controls);

}  // namespace lx
