/*
 * Stores the tray popup menu as one flat constant array, root first, in which depth places each
 * item: 1 under the root, 2 under the nearest depth-1 header above it. MainWindow's form carries
 * the whole array, and OnTrayEvent pops the menu up from TrayMenuRoot.
 */
#include "app/tray_menu.h"

#include <array>

#include "app/page_commands.h"
#include "app/skin_commands.h"
#include "app/sound_cues.h"
#include "app/windows/about_window.h"
#include "app/windows/exit_confirm_window.h"
#include "app/windows/support_window.h"
#include "app/windows/update_window.h"

namespace lx {

// Declared in tray_menu.h, so unlike Item and kTrayMenu these three have external linkage.
void OnMenuHelpHeader(Shell& shell) { StartCue(shell, MenuClickCue()); }
void OnMenuVersionHeader(Shell& shell) { StartCue(shell, MenuClickCue()); }
void OnMenuAppearanceHeader(Shell& shell) { StartCue(shell, MenuClickCue()); }

namespace {

// Every item built here gets true as its last field and, when no handler is given, no command;
// only the root, written out by hand, has false.
constexpr MenuItem Item(int depth, std::string_view text, CommandHandler handler = nullptr) {
  return MenuItem{depth, text, handler, true};
}

// One root, 15 items through 更换外观, its 30 skin entries and 退出系统 make 47; one initializer too many
// fails to compile, one too few leaves a value-initialized item at the end.
const std::array<MenuItem, 47> kTrayMenu = {{
    {0, "鼠标菜单", nullptr, false},
    Item(1, "-"),
    Item(1, "官方网站", OnMenuOfficialSite),
    Item(1, "会员中心", OnMenuMemberCentre),
    Item(1, "反馈建议", OnMenuFeedback),
    Item(1, "舞曲定制", OnMenuDanceMusic),
    Item(1, "关于我们", OnMenuAbout),
    Item(1, "咨询帮助", OnMenuHelpHeader),
    Item(2, "咨询岚汐作者", OnMenuAskAuthor),
    Item(2, "直接联系岚汐", OnMenuContactDirect),
    Item(2, "官方腾讯微博", OnMenuTencentMicroblog),
    Item(2, "官方新浪微博", OnMenuSinaMicroblog),
    Item(1, "版本更新", OnMenuVersionHeader),
    Item(2, "更新升级", OnMenuUpdate),
    Item(2, "官方下载", OnMenuOfficialDownload),
    Item(1, "更换外观", OnMenuAppearanceHeader),
    // Skin names listed without a command: choosing one does nothing.
    Item(2, "Vista"),
    Item(2, "compact"),
    Item(2, "office2007"),
    Item(2, "darkroyale"),
    Item(2, "dogmax"),
    Item(2, "xmp"),
    Item(2, "Xenes"),
    Item(2, "wish"),
    Item(2, "storm"),
    Item(2, "royale"),
    Item(2, "qqgame"),
    Item(2, "pixos"),
    Item(2, "ouframe"),
    Item(2, "longhorn"),
    Item(2, "insomnia"),
    Item(2, "homestead"),
    Item(2, "hlong"),
    Item(2, "gem"),
    Item(2, "enjoy"),
    Item(2, "elegance"),
    Item(2, "中国风色", OnMenuSkinChineseStyle),
    Item(2, "淡蓝风格", OnMenuSkinLightBlue),
    Item(2, "时尚风格", OnMenuSkinFashion),
    Item(2, "灰色风格", OnMenuSkinGrey),
    Item(2, "黑色诱人", OnMenuSkinAlluringBlack),
    Item(2, "影音风暴", OnMenuSkinMediaStorm),
    Item(2, "积木棕色", OnMenuSkinBlockBrown),
    Item(2, "炫绿色彩", OnMenuSkinBrightGreen),
    Item(2, "蓝色经典", OnMenuSkinClassicBlue),
    Item(2, "默认皮肤", OnMenuSkinDefault),
    Item(1, "退出系统", OnMenuExit),
}};

}  // namespace

std::span<const MenuItem> TrayMenu() { return kTrayMenu; }
const MenuItem& TrayMenuRoot() { return kTrayMenu.front(); }

}  // namespace lx
