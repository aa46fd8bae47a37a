#pragma once
// What the client shell needs of the desktop: every call of the program into the desktop goes
// through one of these operations. Every call is made on the one thread and no caller reads a
// result. Windows are named by their stored forms; the backend keeps the live widgets.
#include <cstdint>
#include <string_view>

#include "platform/embedded_bytes.h"
#include "platform/forms.h"

namespace lx {

class Platform {
 public:
  virtual ~Platform() = default;

  // Hands the platform a start-up code and a routine; the Linux desktop needs neither.
  virtual void NotifyPlatform(std::int32_t code, void (*routine)()) = 0;
  // Builds the start window from its form, shows it, and runs its created handler.
  virtual void LoadStartWindow(const WindowForm& window) = 0;
  // Delivers tray events, menu choices and button clicks until the loop is left.
  virtual std::int32_t RunMessageLoop(std::int32_t value) = 0;
  // Ends the program with the exit code. Nothing of the caller runs after it.
  virtual void EndProgram(std::int32_t exitCode) = 0;
  // Builds a window from its form over its parent and, with show set, shows it. A window that is
  // already loaded is brought to the front instead of being built twice.
  virtual void LoadWindow(const WindowForm& window, const WindowForm& parent, bool show) = 0;
  virtual void SetWindowCaption(const WindowForm& window, std::string_view text) = 0;
  virtual void SetWindowVisible(const WindowForm& window, bool visible) = 0;
  // Puts an icon (the bytes of an ICO file) with its tip into the notification area; the user's
  // actions on it reach the window's tray handler as kinds 1 to 4.
  virtual void SetTrayIcon(const WindowForm& window, EmbeddedBytes icon, std::string_view tip) = 0;
  // Pops up the entries under the window's menu root; choosing one runs its handler.
  virtual void PopUpTrayMenu(const WindowForm& window, const MenuItem& root) = 0;
  virtual void DestroyLoadedWindow(const WindowForm& window) = 0;
  // Handles the events already waiting, then returns.
  virtual void ProcessPendingEvents() = 0;
  virtual void WaitMilliseconds(std::int32_t milliseconds) = 0;
  // Starts a WAV clip held in memory and returns at once; a new clip cuts one still sounding.
  virtual void PlayWaveFromMemory(EmbeddedBytes clip) = 0;
  virtual void OpenInDefaultBrowser(std::string_view url) = 0;
};

}  // namespace lx
