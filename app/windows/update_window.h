#pragma once
#include <string>

#include "app/shell.h"
#include "platform/forms.h"

namespace lx {

// The current version and a link to the update page. The program checks no version.
const WindowForm& UpdateWindow();
// "当前版本：LX_Beta1.1", CR LF, then 69 spaces: the label's second line is blank.
const std::string& CurrentVersionText();
// 更新升级
void OnMenuUpdate(Shell& shell);

}  // namespace lx
