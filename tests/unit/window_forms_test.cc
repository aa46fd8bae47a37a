// The stored windows: places, sizes, grounds and controls, as the backend is handed them.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/page_addresses.h"
#include "app/windows/about_window.h"
#include "app/windows/exit_confirm_window.h"
#include "app/windows/support_window.h"
#include "app/windows/update_window.h"
#include "resources/carried_data.h"

namespace lx {
namespace {

// One expected row per window, compared field by field against what the window stores.
struct WindowCase {
  const WindowForm* window;
  int left, top, width, height;
  // std::nullopt expects the window to store no background colour of its own.
  std::optional<Color> background;
  // A default-constructed EmbeddedBytes ({}) expects the window to have no background picture.
  EmbeddedBytes picture;
  Pointer pointer;
};

// Windows are matched by address: the menu and onCreated checks compare c.window with a fresh
// &MainWindow(), so each window accessor must hand back the same object on every call.
TEST(WindowForms, WindowsStandWhereTheyAreStored) {
  const Color magenta{0xFF, 0x00, 0xFF}, white{0xFF, 0xFF, 0xFF};
  const WindowCase cases[] = {
      {&MainWindow(), 100, 500, 863, 583, magenta, {}, Pointer::Hand},
      {&AboutWindow(), 50, 50, 403, 276, white, carried::AboutBanner(), Pointer::Default},
      {&SupportWindow(), 50, 50, 480, 165, std::nullopt, carried::SupportBannerFirst(), Pointer::Default},
      {&UpdateWindow(), 50, 50, 380, 159, std::nullopt, {}, Pointer::Default},
      {&ExitConfirmWindow(), 50, 50, 480, 165, std::nullopt, carried::ExitGround(), Pointer::Default},
  };
  for (const WindowCase& c : cases) {
    // Tags every failure inside the loop with the window's name, so a mismatch points at its row.
    SCOPED_TRACE(std::string(c.window->name));
    EXPECT_EQ(c.window->left, c.left);
    EXPECT_EQ(c.window->top, c.top);
    EXPECT_EQ(c.window->width, c.width);
    EXPECT_EQ(c.window->height, c.height);
    EXPECT_EQ(c.window->background, c.background);
    EXPECT_EQ(c.window->backgroundPicture, c.picture);
    EXPECT_EQ(c.window->pointer, c.pointer);
    // Every window in the table is expected to show itself as soon as it is loaded.
    EXPECT_TRUE(c.window->visibleWhenLoaded);
    // Only the start window has a menu and handlers of its own.
    EXPECT_EQ(c.window->menu.empty(), c.window != &MainWindow());
    // Only MainWindow is expected to have an onCreated handler; every other window is expected to
    // have it null.
    EXPECT_EQ(c.window->onCreated != nullptr, c.window == &MainWindow());
  }
}

// One expected control. parent is -1 or 0 here, and coordinates may be negative: for example, the
// main window's picture button sits at top -40.
struct ControlCase {
  const WindowForm* window;
  const char* name;
  ControlKind kind;
  int parent, left, top, width, height;
  bool visible;
  EmbeddedBytes picture;
};

// The rows form one flat list across all windows, in the window order of the loop below. A control
// that is added or moved needs its row at the matching place, or every later row shifts.
TEST(WindowForms, ControlsStandInTheirParentsAtTheirStoredPlaces) {
  const ControlCase cases[] = {
      {&MainWindow(), "图形按钮1", ControlKind::PictureButton, -1, 824, -40, 80, 32, true, {}},
      {&MainWindow(), "超级菜单1", ControlKind::ExtendedMenu, -1, 736, 80, 24, 32, false, {}},
      {&MainWindow(), "WebView", ControlKind::WebBrowser, -1, 0, 0, 912, 616, true, {}},
      {&AboutWindow(), "图片框1", ControlKind::PictureBox, -1, -8, -16, 456, 312, true, carried::AboutBackdrop()},
      {&AboutWindow(), "图片框2", ControlKind::PictureBox, 0, 8, 16, 400, 248, true, carried::AboutBanner()},
      {&SupportWindow(), "图片框1", ControlKind::PictureBox, -1, 0, -8, 480, 165, true, carried::SupportBannerSecond()},
      {&UpdateWindow(), "标签1", ControlKind::Label, -1, 85, 32, 184, 40, true, {}},
      {&UpdateWindow(), "标签2", ControlKind::Label, -1, 86, 77, 74, 35, true, {}},
      {&UpdateWindow(), "超级链接框1", ControlKind::HyperlinkBox, -1, 163, 77, 84, 34, true, {}},
      {&ExitConfirmWindow(), "图片框1", ControlKind::PictureBox, -1, 0, 0, 480, 165, true, carried::ExitGround()},
      {&ExitConfirmWindow(), "图片框2", ControlKind::PictureBox, 0, 88, 24, 285, 36, true, carried::ExitQuestion()},
      {&ExitConfirmWindow(), "图形按钮确定", ControlKind::PictureButton, 0, 160, 72, 47, 25, true, {}},
      {&ExitConfirmWindow(), "图形按钮1", ControlKind::PictureButton, 0, 241, 73, 47, 25, true, {}},
      {&ExitConfirmWindow(), "标签1", ControlKind::Label, -1, 112, 32, 248, 24, true, {}},
  };
  // seen steps through cases in lockstep with the controls of each window in turn.
  std::size_t seen = 0;
  for (const WindowForm* window : {&MainWindow(), &AboutWindow(), &SupportWindow(), &UpdateWindow(),
                                   &ExitConfirmWindow()}) {
    // Every stored control is one of the cases, in stored order.
    for (const ControlForm& control : window->controls) {
      // Stops before cases[seen] runs past the table when the windows hold more controls than
      // there are rows.
      ASSERT_LT(seen, std::size(cases));
      const ControlCase& c = cases[seen++];
      SCOPED_TRACE(std::string(window->name) + " " + c.name);
      // Catches a row that is filed under the wrong window even when its other fields happen to
      // match.
      EXPECT_EQ(c.window, window);
      EXPECT_EQ(control.name, c.name);
      EXPECT_EQ(control.kind, c.kind);
      EXPECT_EQ(control.parent, c.parent);
      EXPECT_EQ(control.left, c.left);
      EXPECT_EQ(control.top, c.top);
      EXPECT_EQ(control.width, c.width);
      EXPECT_EQ(control.height, c.height);
      EXPECT_EQ(control.visible, c.visible);
      EXPECT_EQ(control.picture, c.picture);
    }
  }
  // Catches the opposite case: rows left over because the windows hold fewer controls than the
  // table lists.
  EXPECT_EQ(seen, std::size(cases));
}

TEST(WindowForms, ControlContentAndLooks) {
  // These lookups go by position, so the indices must follow the stored order shown above.
  // controls[2] is the WebView; in the exit window, [2] and [3] are the two picture buttons and
  // [4] is 标签1.
  const ControlForm& webView = MainWindow().controls[2];
  EXPECT_EQ(webView.url, "http://www.lanxi.example/lanxi_beta1.1");
  EXPECT_EQ(webView.pointer, Pointer::Hand);

  const auto& exitControls = ExitConfirmWindow().controls;
  // Only the first two of the four image slots are filled; the last two are expected to be empty.
  EXPECT_EQ(exitControls[2].images,
            (std::array<EmbeddedBytes, 4>{carried::ConfirmImage1(), carried::ConfirmImage2(), {}, {}}));
  EXPECT_EQ(exitControls[3].images,
            (std::array<EmbeddedBytes, 4>{carried::CancelImage1(), carried::CancelImage2(), {}, {}}));
  EXPECT_EQ(exitControls[4].textColor, (Color{0, 0, 0}));
  EXPECT_EQ(exitControls[4].font, nullptr);  // the platform's default font

  const auto& update = UpdateWindow().controls;
  // All three update-window controls are expected to share the same font; the ASSERT keeps a null
  // font from being dereferenced.
  for (const ControlForm& c : update) {
    SCOPED_TRACE(std::string(c.name));
    ASSERT_NE(c.font, nullptr);
    EXPECT_EQ(c.font->face, "宋体-PUA");
    EXPECT_EQ(c.font->height, -16);
    EXPECT_EQ(c.font->weight, 700);
    EXPECT_EQ(c.font->charset, 134);
  }
  EXPECT_EQ(update[0].textColor, (Color{0x00, 0x80, 0x00}));
  EXPECT_EQ(update[1].textColor, (Color{0x00, 0x80, 0x00}));
  EXPECT_EQ(update[2].url, "http://www.lanxi.example/lanxi_beta1.1/gxsj.html");
  EXPECT_EQ(update[2].pointer, Pointer::Hand);
  EXPECT_EQ(update[2].onClicked, nullptr);  // the link opens its page itself, with no cue
  // The link keeps four colours, and their order in the array is part of what is checked.
  EXPECT_EQ(update[2].linkColors, (std::array<Color, 4>{Color{0x00, 0x00, 0xFF}, Color{0x80, 0x00, 0x00},
                                                        Color{0xFF, 0xFF, 0xFF}, Color{0xD8, 0xD8, 0x00}}));
}

}  // namespace
}  // namespace lx
