#include "engine/skin_file.h"

#include <vector>

namespace lx::engine {

SkinFileError LoadSkinFile(std::span<const std::uint8_t> file, Theme& theme) {
  SkinFileError error;
  std::vector<std::uint8_t> content;
  error.file = UnpackSheFile(file, content);
  if (error.file == SheError::kNone) error.content = ParseSkinContent(content, theme);
  return error;
}

}  // namespace lx::engine
