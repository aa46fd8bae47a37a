#pragma once
// The four cues the commands start, each a WAV clip played from memory.
#include "app/shell.h"
#include "resources/carried_data.h"

namespace lx {

inline EmbeddedBytes MenuClickCue() { return carried::MenuClickCue(); }
inline EmbeddedBytes SkinChangeCue() { return carried::SkinChangeCue(); }
inline EmbeddedBytes ExitPromptCue() { return carried::ExitPromptCue(); }
inline EmbeddedBytes ExitConfirmCue() { return carried::ExitConfirmCue(); }

// Every command starts its cue first, before its one action.
inline void StartCue(Shell& shell, EmbeddedBytes cue) { shell.platform.PlayWaveFromMemory(cue); }

}  // namespace lx
