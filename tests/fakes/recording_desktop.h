#pragma once
// A desktop that does nothing but write down what it was asked, one readable line a call, so a
// test compares lists: "PlayWaveFromMemory(MenuClickCue)", "OpenInDefaultBrowser(http://...)".
// It stands in for both the platform and the skin manager, so one list shows their order.
#include <string>
#include <vector>

#include "app/shell.h"

namespace lx::testing {

class RecordingDesktop final : public Platform, public SkinApplier {
 public:
  std::vector<std::string> calls;
  Shell shell{*this, *this};

  void NotifyPlatform(std::int32_t code, void (*routine)()) override;
  void LoadStartWindow(const WindowForm& window) override;
  std::int32_t RunMessageLoop(std::int32_t value) override;
  void EndProgram(std::int32_t exitCode) override;
  void LoadWindow(const WindowForm& window, const WindowForm& parent, bool show) override;
  void SetWindowCaption(const WindowForm& window, std::string_view text) override;
  void SetWindowVisible(const WindowForm& window, bool visible) override;
  void SetTrayIcon(const WindowForm& window, EmbeddedBytes icon, std::string_view tip) override;
  void PopUpTrayMenu(const WindowForm& window, const MenuItem& root) override;
  void DestroyLoadedWindow(const WindowForm& window) override;
  void ProcessPendingEvents() override;
  void WaitMilliseconds(std::int32_t milliseconds) override;
  void PlayWaveFromMemory(EmbeddedBytes clip) override;
  void OpenInDefaultBrowser(std::string_view url) override;
  void ApplySkin(SkinNumber number) override;
};

// The name of a carried file the program hands around (cues, icons), or its byte count.
std::string NameOfBytes(EmbeddedBytes bytes);

}  // namespace lx::testing
