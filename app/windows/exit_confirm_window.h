#pragma once
#include "app/shell.h"
#include "platform/forms.h"

namespace lx {

// The orderly way out: a question with a confirm and a cancel button.
const WindowForm& ExitConfirmWindow();

// 退出系统: the prompt cue, then the confirmation window over MainWindow.
void OnMenuExit(Shell& shell);
// 确定: the farewell cue, the events already waiting, half a second, then the end with code 0.
void OnExitConfirmClicked(Shell& shell);
// 取消: the prompt cue again, and the window goes.
void OnExitCancelClicked(Shell& shell);

}  // namespace lx
