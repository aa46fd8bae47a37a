// Draws a small window of the program's kind under each of the ten skins the tray menu offers,
// with its popup menu open and an item under the pointer, and saves the screen around them as
// OUT_DIR/skinNN.png. A tool for docs/skins/, run under Xvfb (target lx_skin_screenshots).
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

#include "engine/glib_ptr.h"
#include "tests/engine/engine_library.h"
#include "tests/engine/she_test_files.h"
#include "tests/engine/skin_test_window.h"

namespace {

using lx::engine::GObjectPtr;
namespace test = lx::engine::test;

struct MenuSkin {
  int number;
  const char* name;
};

constexpr MenuSkin kMenuSkins[] = {
    {1, "蓝色经典"}, {5, "默认皮肤"},  {6, "积木棕色"},  {7, "炫绿色彩"},  {8, "影音风暴"},
    {9, "黑色诱人"}, {10, "灰色风格"}, {11, "淡蓝风格"}, {12, "时尚风格"}, {13, "中国风色"},
};

bool Shoot(const test::EngineLibrary& engine, const MenuSkin& skin, const std::string& path) {
  if (engine.Attach(test::ReadCarriedSkin(skin.number)) != 0) {
    std::fprintf(stderr, "skin %d refused\n", skin.number);
    return false;
  }
  const std::string caption = "岚汐音乐客户端 - " + std::string(skin.name);
  test::SkinTestWindow window(caption.c_str());
  if (!window.Redraw()) return false;

  GdkRectangle anchor;
  gtk_widget_get_allocation(window.button(), &anchor);
  anchor.x += 200;  // beside the button, clear of the label and the link
  gtk_menu_popup_at_rect(GTK_MENU(window.menu()), gtk_widget_get_window(window.window()), &anchor,
                         GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
  gtk_menu_shell_select_item(GTK_MENU_SHELL(window.menu()), window.menu_item());
  const bool drawn =
      test::RedrawToplevel(gtk_widget_get_toplevel(window.menu())) && window.Redraw();

  // The window with its frame; the menu lies inside it. Taken from the screen, as the menu is a
  // window of its own.
  GdkRectangle frame;
  gdk_window_get_frame_extents(gtk_widget_get_window(window.window()), &frame);
  const GObjectPtr<GdkPixbuf> shot(gdk_pixbuf_get_from_window(
      gdk_get_default_root_window(), frame.x, frame.y, frame.width, frame.height));
  gtk_menu_popdown(GTK_MENU(window.menu()));
  if (!drawn || !shot) return false;
  GError* raw = nullptr;
  const bool saved = gdk_pixbuf_save(shot.get(), path.c_str(), "png", &raw, nullptr);
  const lx::engine::GErrorPtr error(raw);
  if (!saved) std::fprintf(stderr, "%s: %s\n", path.c_str(), error->message);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "usage (under an X display): %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const test::EngineLibrary engine;
  if (!engine.loaded()) {
    std::fprintf(stderr, "%s\n", engine.error().c_str());
    return 1;
  }
  for (const MenuSkin& skin : kMenuSkins) {
    char name[32];
    std::snprintf(name, sizeof name, "/skin%02d.png", skin.number);
    if (!Shoot(engine, skin, argv[1] + std::string(name))) return 1;
    std::printf("%s%s: %s\n", argv[1], name, skin.name);
  }
  return 0;
}
