/*
 * Returns by value a WindowForm holding only the shared settings, placed at 50,50; each caller
 * changes its copy before storing it in a static.
 */
#include "app/windows/secondary_window.h"

namespace lx {

WindowForm SecondaryWindow(std::string_view name, int width, int height, std::string_view caption,
                           std::span<const ControlForm> controls) {
  WindowForm form;
  form.name = name;
  form.left = 50;
  form.top = 50;
  form.width = width;
  form.height = height;
  form.caption = caption;
  form.pointer = Pointer::Default;
  form.visibleWhenLoaded = true;
  form.controls = controls;
  return form;
}

}  // namespace lx
