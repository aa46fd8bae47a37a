#pragma once
#include "app/shell.h"
#include "platform/forms.h"

namespace lx {

// Whom to ask for help. No code of its own; closed by its frame.
const WindowForm& SupportWindow();
// 咨询岚汐作者
void OnMenuAskAuthor(Shell& shell);

}  // namespace lx
