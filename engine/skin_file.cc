#include "engine/skin_file.h"

#include <vector>

namespace lx::engine {

SkinFileError LoadSkinFile(std::span<const std::uint8_t> file, Theme& theme) {
  SkinFileError error;
  // Kept for the next skin, memory and all (UnpackSheFile says why); Theme copies what it keeps.
  static thread_local std::vector<std::uint8_t> content;
  error.file = UnpackSheFile(file, content);
  if (error.file == SheError::kNone) error.content = ParseSkinContent(content, theme);
  return error;
}

}  // namespace lx::engine
