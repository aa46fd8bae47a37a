#include "app/program_entry.h"

#include <cstdint>

#include "app/main_window.h"

namespace lx {
namespace {

// Start-up steps that the desktop here asks nothing of; kept so that the order of start-up
// reads the same on every platform.
void InitStep() {}
void StartUpNotificationRoutine() {}
void ScratchRoutine() {}
std::int32_t StartRoutine() {
  ScratchRoutine();
  return 0;
}

constexpr std::int32_t kStartUpNotificationCode = 3;

}  // namespace

void ProgramEntry(Shell& shell) {
  InitStep();
  shell.platform.NotifyPlatform(kStartUpNotificationCode, StartUpNotificationRoutine);
  StartRoutine();
  shell.platform.LoadStartWindow(MainWindow());
  shell.platform.RunMessageLoop(0);
  shell.platform.EndProgram(0);
}

}  // namespace lx
