/*
 * Records each call the shell makes on the platform and skin interfaces as one readable line
 * appended to calls, so tests compare lists. Each override formats its arguments: windows by name,
 * flags as yes or no, texts in quotes, and carried byte ranges by the name NameOfBytes finds for
 * them. Nothing is shown, played or opened.
 */
#include "tests/fakes/recording_desktop.h"

#include <utility>

#include "resources/carried_data.h"

namespace lx::testing {
namespace {

// Spelled out so the recorded lines read as words rather than 1 or 0.
std::string YesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

std::string NameOfBytes(EmbeddedBytes bytes) {
  // Compared in order using the equality that EmbeddedBytes defines, and the first match names the
  // bytes. Anything else is recorded by its size, so 44 bytes become "<44 bytes>".
  const std::pair<EmbeddedBytes, const char*> known[] = {
      {carried::MenuClickCue(), "MenuClickCue"},   {carried::SkinChangeCue(), "SkinChangeCue"},
      {carried::ExitPromptCue(), "ExitPromptCue"}, {carried::ExitConfirmCue(), "ExitConfirmCue"},
      {carried::TrayIcon(), "TrayIcon"},           {carried::MainWindowSound(), "MainWindowSound"},
  };
  for (const auto& [b, name] : known)
    if (b == bytes) return name;
  return "<" + std::to_string(bytes.size) + " bytes>";
}

void RecordingDesktop::NotifyPlatform(std::int32_t code, void (*routine)()) {
  // Only whether a routine was passed is recorded, since a function's address would mean nothing
  // in an expected list.
  calls.push_back("NotifyPlatform(" + std::to_string(code) + (routine ? ", routine)" : ", null)"));
}
void RecordingDesktop::LoadStartWindow(const WindowForm& window) {
  calls.push_back("LoadStartWindow(" + std::string(window.name) + ")");
}
std::int32_t RecordingDesktop::RunMessageLoop(std::int32_t value) {
  calls.push_back("RunMessageLoop(" + std::to_string(value) + ")");
  // Returns 0 at once; no loop runs.
  return 0;
}
void RecordingDesktop::EndProgram(std::int32_t exitCode) {
  calls.push_back("EndProgram(" + std::to_string(exitCode) + ")");
}
void RecordingDesktop::LoadWindow(const WindowForm& window, const WindowForm& parent, bool show) {
  calls.push_back("LoadWindow(" + std::string(window.name) + ", " + std::string(parent.name) + ", " +
                  YesNo(show) + ")");
}
void RecordingDesktop::SetWindowCaption(const WindowForm& window, std::string_view text) {
  // The caption is quoted so that leading or trailing spaces show in the line.
  calls.push_back("SetWindowCaption(" + std::string(window.name) + ", \"" + std::string(text) + "\")");
}
void RecordingDesktop::SetWindowVisible(const WindowForm& window, bool visible) {
  calls.push_back("SetWindowVisible(" + std::string(window.name) + ", " + YesNo(visible) + ")");
}
void RecordingDesktop::SetTrayIcon(const WindowForm& window, EmbeddedBytes icon, std::string_view tip) {
  calls.push_back("SetTrayIcon(" + std::string(window.name) + ", " + NameOfBytes(icon) + ", \"" +
                  std::string(tip) + "\")");
}
void RecordingDesktop::PopUpTrayMenu(const WindowForm& window, const MenuItem& root) {
  calls.push_back("PopUpTrayMenu(" + std::string(window.name) + ", " + std::string(root.text) + ")");
}
void RecordingDesktop::DestroyLoadedWindow(const WindowForm& window) {
  calls.push_back("DestroyLoadedWindow(" + std::string(window.name) + ")");
}
void RecordingDesktop::ProcessPendingEvents() { calls.push_back("ProcessPendingEvents()"); }
void RecordingDesktop::WaitMilliseconds(std::int32_t milliseconds) {
  calls.push_back("WaitMilliseconds(" + std::to_string(milliseconds) + ")");
}
void RecordingDesktop::PlayWaveFromMemory(EmbeddedBytes clip) {
  calls.push_back("PlayWaveFromMemory(" + NameOfBytes(clip) + ")");
}
void RecordingDesktop::OpenInDefaultBrowser(std::string_view url) {
  calls.push_back("OpenInDefaultBrowser(" + std::string(url) + ")");
}
void RecordingDesktop::ApplySkin(SkinNumber number) {
  calls.push_back("ApplySkin(" + std::to_string(number) + ")");
}

}  // namespace lx::testing
