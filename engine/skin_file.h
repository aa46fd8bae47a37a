#pragma once
// From a skin file's bytes to a Theme: header check, unpacking, content parsing. Toolkit-free;
// the exported routine and the fuzz target share it.
#include <cstdint>
#include <span>

#include "engine/she_format.h"
#include "engine/skin_content.h"
#include "engine/theme.h"

namespace lx::engine {

struct SkinFileError {
  SheError file = SheError::kNone;
  ContentError content = ContentError::kNone;

  bool ok() const { return file == SheError::kNone && content == ContentError::kNone; }
};

// Fills `theme` when the whole file is good; on error `theme` is left as it was.
SkinFileError LoadSkinFile(std::span<const std::uint8_t> file, Theme& theme);

}  // namespace lx::engine
