#pragma once
#include "app/shell.h"
#include "platform/forms.h"

namespace lx {

// About the product: the banner over a purple backdrop. No code of its own; closed by its frame.
const WindowForm& AboutWindow();
// 关于我们
void OnMenuAbout(Shell& shell);

}  // namespace lx
