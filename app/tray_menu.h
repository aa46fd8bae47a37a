#pragma once
// TrayMenu: the program's one menu tree, seen only as a popup from the tray icon. Its root is
// hidden, so MainWindow has no menu bar.
#include <span>

#include "app/shell.h"
#include "platform/forms.h"

namespace lx {

// The 47 items in stored order, root first.
std::span<const MenuItem> TrayMenu();
const MenuItem& TrayMenuRoot();

// The submenu headers' own handlers only start the click cue; their submenus open regardless.
void OnMenuHelpHeader(Shell& shell);        // 咨询帮助
void OnMenuVersionHeader(Shell& shell);     // 版本更新
void OnMenuAppearanceHeader(Shell& shell);  // 更换外观

}  // namespace lx
