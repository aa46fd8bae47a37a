#include "app/windows/update_window.h"

#include <array>

#include "app/main_window.h"
#include "app/page_addresses.h"
#include "app/sound_cues.h"
#include "app/windows/secondary_window.h"

namespace lx {
namespace {

constexpr Color kLabelGreen{0x00, 0x80, 0x00};
// The labels' and the link's font: 宋体-PUA, 16 pixels, bold, GB2312; fontconfig falls back to
// an installed CJK face.
constexpr Font kInformationFont{.face = "宋体-PUA", .height = -16, .weight = 700, .charset = 134};

}  // namespace

const std::string& CurrentVersionText() {
  static const std::string text = "当前版本：LX_Beta1.1\r\n" + std::string(69, ' ');
  return text;
}

const WindowForm& UpdateWindow() {
  static const std::array<ControlForm, 3> controls{{
      {.name = "标签1", .kind = ControlKind::Label, .parent = -1,
       .left = 85, .top = 32, .width = 184, .height = 40,
       .text = CurrentVersionText(), .textColor = kLabelGreen, .font = &kInformationFont},
      {.name = "标签2", .kind = ControlKind::Label, .parent = -1,
       .left = 86, .top = 77, .width = 74, .height = 35,
       .text = "最新版本：", .textColor = kLabelGreen, .font = &kInformationFont},
      // Opens its target itself: no handler of the program runs and no cue sounds.
      {.name = "超级链接框1", .kind = ControlKind::HyperlinkBox, .parent = -1,
       .left = 163, .top = 77, .width = 84, .height = 34, .pointer = Pointer::Hand,
       .text = "更新升级", .url = Pages().updatePage, .font = &kInformationFont,
       .linkColors = {{{0x00, 0x00, 0xFF}, {0x80, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0xD8, 0xD8, 0x00}}}},
  }};
  static const WindowForm form = SecondaryWindow("UpdateWindow", 380, 159, "岚汐音乐客户端版本更新升级", controls);
  return form;
}

void OnMenuUpdate(Shell& shell) {
  StartCue(shell, MenuClickCue());
  shell.platform.LoadWindow(UpdateWindow(), MainWindow(), true);
}

}  // namespace lx
