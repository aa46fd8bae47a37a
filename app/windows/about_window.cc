/*
 * Defines the About window and its menu command: the form is built once from the shared secondary
 * settings plus a white ground and the banner as background picture, and OnMenuAbout starts the
 * click cue before loading it over MainWindow.
 */
#include "app/windows/about_window.h"

#include <array>

#include "app/main_window.h"
#include "app/sound_cues.h"
#include "app/windows/secondary_window.h"

namespace lx {

const WindowForm& AboutWindow() {
  // The backdrop spans -8 to 448 across and -16 to 296 down, past the 403 by 276 window on each
  // side.
  static const std::array<ControlForm, 2> controls{{
      // Reaches past the client area on every side, hiding the window's own ground.
      {.name = "图片框1", .kind = ControlKind::PictureBox, .parent = -1,
       .left = -8, .top = -16, .width = 456, .height = 312, .picture = carried::AboutBackdrop()},
      {.name = "图片框2", .kind = ControlKind::PictureBox, .parent = 0,
       .left = 8, .top = 16, .width = 400, .height = 248, .picture = carried::AboutBanner()},
  }};
  static const WindowForm form = [] {
    WindowForm f = SecondaryWindow("AboutWindow", 403, 276, "岚汐音乐客户端 LX Beta1.1 正式版", controls);
    f.background = Color{0xFF, 0xFF, 0xFF};
    f.backgroundPicture = carried::AboutBanner();
    return f;
  }();
  return form;
}

void OnMenuAbout(Shell& shell) {
  StartCue(shell, MenuClickCue());
  shell.platform.LoadWindow(AboutWindow(), MainWindow(), true);
}

}  // namespace lx
