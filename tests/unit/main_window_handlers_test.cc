// Start-up, MainWindow's two handlers and the handlers of the secondary windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program_entry.h"
#include "app/windows/exit_confirm_window.h"
#include "tests/fakes/recording_desktop.h"

namespace lx {
namespace {

using Calls = std::vector<std::string>;

// The recording desktop writes each shell call as one text line, so this list is the whole
// contract: an added, missing or reordered call fails the test.
TEST(ProgramEntry, LoadsMainWindowRunsTheLoopAndEndsWithZero) {
  testing::RecordingDesktop desktop;
  ProgramEntry(desktop.shell);
  EXPECT_EQ(desktop.calls, (Calls{"NotifyPlatform(3, routine)", "LoadStartWindow(MainWindow)",
                                  "RunMessageLoop(0)", "EndProgram(0)"}));
}

// The caption, skin number 5 and tray icon must come in this order; the long runs of spaces in the
// caption are part of the expected text.
TEST(MainWindowHandlers, CreatedSetsCaptionThenSkinFiveThenTrayIcon) {
  testing::RecordingDesktop desktop;
  OnMainWindowCreated(desktop.shell);
  EXPECT_EQ(desktop.calls,
            (Calls{"SetWindowCaption(MainWindow, \"岚汐音乐客户端 LX Beta1.1            "
                   "岚汐示例网络工作室             www.lanxi.example\")",
                   "ApplySkin(5)", "SetTrayIcon(MainWindow, TrayIcon, \"岚汐音乐客户端\")"}));
}

TEST(MainWindowHandlers, TrayEventsPopTheMenuOnThreeShowTheWindowOnTwoElseNothing) {
  // The cases surround the two kinds that act (2 and 3) with their neighbours, a negative kind and
  // the largest int32, so every other kind must record no call.
  const struct {
    std::int32_t kind;
    Calls calls;
  } cases[] = {
      {0, {}},
      {1, {}},
      {2, {"SetWindowVisible(MainWindow, yes)"}},
      {3, {"PopUpTrayMenu(MainWindow, 鼠标菜单)"}},
      {4, {}},
      {-1, {}},
      {0x7FFFFFFF, {}},
  };
  // Each case gets a fresh desktop so its recorded calls do not pile onto the previous case's, and
  // SCOPED_TRACE names the failing kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    testing::RecordingDesktop desktop;
    OnTrayEvent(desktop.shell, c.kind);
    EXPECT_EQ(desktop.calls, c.calls);
  }
}

// Pending events are processed before the 500 ms wait, and the program ends only after the wait.
TEST(ExitConfirmHandlers, ConfirmEndsWithZeroAfterOneHalfSecondWait) {
  testing::RecordingDesktop desktop;
  OnExitConfirmClicked(desktop.shell);
  EXPECT_EQ(desktop.calls, (Calls{"PlayWaveFromMemory(ExitConfirmCue)", "ProcessPendingEvents()",
                                  "WaitMilliseconds(500)", "EndProgram(0)"}));
}

TEST(ExitConfirmHandlers, CancelDestroysOnlyTheConfirmationWindow) {
  testing::RecordingDesktop desktop;
  OnExitCancelClicked(desktop.shell);
  EXPECT_EQ(desktop.calls,
            (Calls{"PlayWaveFromMemory(ExitPromptCue)", "DestroyLoadedWindow(ExitConfirmWindow)"}));
}

// Handlers are compared by function address, taken from the window form's controls by name.
TEST(ExitConfirmHandlers, ButtonsAreBoundToTheirHandlers) {
  const WindowForm& window = ExitConfirmWindow();
  // Returns nullptr when no control has the name, so a renamed button fails the comparison instead
  // of being skipped.
  auto handlerOf = [&](std::string_view name) -> CommandHandler {
    for (const ControlForm& c : window.controls)
      if (c.name == name) return c.onClicked;
    return nullptr;
  };
  EXPECT_EQ(handlerOf("图形按钮确定"), &OnExitConfirmClicked);
  EXPECT_EQ(handlerOf("图形按钮1"), &OnExitCancelClicked);
}

}  // namespace
}  // namespace lx
