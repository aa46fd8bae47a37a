#pragma once
// The start window: a frame around WebView, the owner of the tray icon and of TrayMenu.
#include <cstdint>
#include <string>

#include "app/shell.h"
#include "platform/forms.h"

namespace lx {

const WindowForm& MainWindow();

// The caption: product name and version, 12 spaces, the company, 13 spaces, the web host.
const std::string& MainWindowCaption();
inline constexpr std::string_view kTrayTip = "岚汐音乐客户端";

void OnMainWindowCreated(Shell& shell);
void OnTrayEvent(Shell& shell, std::int32_t kind);

}  // namespace lx
