/*
 * Defines the exit confirmation window and its three handlers: 退出系统 loads the window over
 * MainWindow, 确定 ends the program and 取消 destroys the loaded window, each after starting its own
 * cue.
 */
#include "app/windows/exit_confirm_window.h"

#include <array>

#include "app/main_window.h"
#include "app/sound_cues.h"
#include "app/windows/secondary_window.h"

namespace lx {

const WindowForm& ExitConfirmWindow() {
  // The label, 112 to 360 across and 32 to 56 down, lies inside the question picture's 88 to 373
  // by 24 to 60; the cancel button sits one pixel lower than 确定.
  static const std::array<ControlForm, 5> controls{{
      {.name = "图片框1", .kind = ControlKind::PictureBox, .parent = -1,
       .left = 0, .top = 0, .width = 480, .height = 165, .picture = carried::ExitGround()},
      {.name = "图片框2", .kind = ControlKind::PictureBox, .parent = 0,
       .left = 88, .top = 24, .width = 285, .height = 36, .picture = carried::ExitQuestion()},
      {.name = "图形按钮确定", .kind = ControlKind::PictureButton, .parent = 0,
       .left = 160, .top = 72, .width = 47, .height = 25,
       .images = {carried::ConfirmImage1(), carried::ConfirmImage2(), {}, {}},
       .onClicked = OnExitConfirmClicked},
      {.name = "图形按钮1", .kind = ControlKind::PictureButton, .parent = 0,
       .left = 241, .top = 73, .width = 47, .height = 25,
       .images = {carried::CancelImage1(), carried::CancelImage2(), {}, {}},
       .onClicked = OnExitCancelClicked},
      {.name = "标签1", .kind = ControlKind::Label, .parent = -1,
       .left = 112, .top = 32, .width = 248, .height = 24,
       .text = "Hello 您真的确认退出岚汐音乐客户端 ？", .textColor = Color{0, 0, 0}},
  }};
  static const WindowForm form = [] {
    WindowForm f = SecondaryWindow("ExitConfirmWindow", 480, 165, "Hello 您确认退出岚汐音乐客户端 ？", controls);
    f.backgroundPicture = carried::ExitGround();
    return f;
  }();
  return form;
}

void OnMenuExit(Shell& shell) {
  StartCue(shell, ExitPromptCue());
  shell.platform.LoadWindow(ExitConfirmWindow(), MainWindow(), true);
}

// EndProgram comes last, so the farewell cue was started at least 500 ms before the program ends.
void OnExitConfirmClicked(Shell& shell) {
  StartCue(shell, ExitConfirmCue());
  shell.platform.ProcessPendingEvents();
  shell.platform.WaitMilliseconds(500);
  shell.platform.EndProgram(0);
}

// ExitConfirmWindow() returns the same static form on each call, so a later 退出系统 loads it afresh.
void OnExitCancelClicked(Shell& shell) {
  StartCue(shell, ExitPromptCue());
  shell.platform.DestroyLoadedWindow(ExitConfirmWindow());
}

}  // namespace lx
