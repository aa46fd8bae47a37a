/*
 * Defines the support window and 咨询岚汐作者: the form is built once with the first banner as
 * background picture, and the command starts the click cue before loading it over MainWindow.
 */
#include "app/windows/support_window.h"

#include <array>

#include "app/main_window.h"
#include "app/sound_cues.h"
#include "app/windows/secondary_window.h"

namespace lx {

const WindowForm& SupportWindow() {
  // At top -8 and 165 high the picture ends at row 157, leaving the window's bottom 8 rows to the
  // first banner.
  static const std::array<ControlForm, 1> controls{{
      // Starts 8 pixels above the client area and covers the rest of it.
      {.name = "图片框1", .kind = ControlKind::PictureBox, .parent = -1,
       .left = 0, .top = -8, .width = 480, .height = 165, .picture = carried::SupportBannerSecond()},
  }};
  static const WindowForm form = [] {
    WindowForm f = SecondaryWindow("SupportWindow", 480, 165, "岚汐音乐客户端咨询帮助客服LX Beta1.1", controls);
    f.backgroundPicture = carried::SupportBannerFirst();
    return f;
  }();
  return form;
}

void OnMenuAskAuthor(Shell& shell) {
  StartCue(shell, MenuClickCue());
  shell.platform.LoadWindow(SupportWindow(), MainWindow(), true);
}

}  // namespace lx
