// libFuzzer target: arbitrary bytes through everything the engine does with a skin before GTK
// sees it: header check, unpacking, content parsing, style sheet and picture bundle. The bytes
// are also read as unpacked content directly, since a mutated LZMA stream seldom unpacks into
// content that gets far.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/skin_content.h"
#include "engine/skin_file.h"
#include "engine/skin_style.h"

namespace {

using lx::engine::Theme;

// A theme the parser accepted must always give a style, and the style sheet, built only from
// checked values, holds nothing but printable ASCII.
void CheckStyleOf(const Theme& theme) {
  const auto style = lx::engine::BuildSkinStyle(theme, 1);
  if (!style) std::abort();
  for (const char c : style->css) {
    if (c != '\n' && (c < 0x20 || c > 0x7E)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);

  Theme from_file;
  if (lx::engine::LoadSkinFile(bytes, from_file).ok()) CheckStyleOf(from_file);

  Theme from_content;
  if (lx::engine::ParseSkinContent(bytes, from_content) == lx::engine::ContentError::kNone) {
    CheckStyleOf(from_content);
  }
  return 0;
}
