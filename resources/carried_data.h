#pragma once
// Every file the program carries, embedded at build time (resources/CMakeLists.txt).
#include "platform/embedded_bytes.h"

namespace lx::carried {

// Sound cues and MainWindow's own sound: PCM WAV, mono, 22,050 Hz, 16-bit.
EmbeddedBytes MenuClickCue();
EmbeddedBytes SkinChangeCue();
EmbeddedBytes ExitPromptCue();
EmbeddedBytes ExitConfirmCue();
EmbeddedBytes MainWindowSound();

// Icons (ICO files).
EmbeddedBytes TrayIcon();
EmbeddedBytes ApplicationIcon();

// Pictures of the information windows and of the exit confirmation.
EmbeddedBytes AboutBanner();
EmbeddedBytes AboutBackdrop();
EmbeddedBytes SupportBannerFirst();
EmbeddedBytes SupportBannerSecond();
EmbeddedBytes ExitGround();
EmbeddedBytes ExitQuestion();
EmbeddedBytes ConfirmImage1();
EmbeddedBytes ConfirmImage2();
EmbeddedBytes CancelImage1();
EmbeddedBytes CancelImage2();

// Built-in skin n (1 to 33) in the engine's .SHE format; empty for any other n.
EmbeddedBytes Skin(int n);

// The skin engine library's whole file.
EmbeddedBytes SkinEngineLibrary();

}  // namespace lx::carried
