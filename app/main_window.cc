#include "app/main_window.h"

#include <array>

#include "app/build_values.h"
#include "app/page_addresses.h"
#include "app/tray_menu.h"
#include "resources/carried_data.h"

namespace lx {

const std::string& MainWindowCaption() {
  static const std::string caption = std::string("岚汐音乐客户端 LX Beta1.1") +
                                     std::string(12, ' ') + build::kCompanyName +
                                     std::string(13, ' ') + ServiceHost();
  return caption;
}

const WindowForm& MainWindow() {
  static const std::array<ControlForm, 3> controls = [] {
    std::array<ControlForm, 3> c{};
    // Stored above the client area (its bottom edge is at -8): never seen.
    c[0] = ControlForm{.name = "图形按钮1", .kind = ControlKind::PictureButton,
                       .left = 824, .top = -40, .width = 80, .height = 32};
    c[1] = ControlForm{.name = "超级菜单1", .kind = ControlKind::ExtendedMenu,
                       .left = 736, .top = 80, .width = 24, .height = 32, .visible = false};
    // Larger than the window and not fitted to it: the window shows its top-left part.
    c[2] = ControlForm{.name = "WebView", .kind = ControlKind::WebBrowser,
                       .left = 0, .top = 0, .width = 912, .height = 616,
                       .pointer = Pointer::Hand, .url = Pages().startPage};
    return c;
  }();
  static const WindowForm form{
      .name = "MainWindow",
      .left = 100, .top = 500, .width = 863, .height = 583,
      .caption = "",
      .background = Color{0xFF, 0x00, 0xFF},
      .pointer = Pointer::Hand,
      .visibleWhenLoaded = true,
      .sound = carried::MainWindowSound(),
      .controls = controls,
      .menu = TrayMenu(),
      .onCreated = OnMainWindowCreated,
      .onTrayEvent = OnTrayEvent,
  };
  return form;
}

void OnMainWindowCreated(Shell& shell) {
  shell.platform.SetWindowCaption(MainWindow(), MainWindowCaption());
  shell.skins.ApplySkin(5);
  // Only after the skin: the icon appears once the program looks as it should.
  shell.platform.SetTrayIcon(MainWindow(), carried::TrayIcon(), kTrayTip);
}

void OnTrayEvent(Shell& shell, std::int32_t kind) {
  constexpr std::int32_t kPopUpMenu = 3;
  constexpr std::int32_t kShowWindow = 2;
  if (kind == kPopUpMenu) {
    shell.platform.PopUpTrayMenu(MainWindow(), TrayMenuRoot());
  } else if (kind == kShowWindow) {
    shell.platform.SetWindowVisible(MainWindow(), true);
  }
}

}  // namespace lx
