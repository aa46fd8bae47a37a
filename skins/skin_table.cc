/*
 * Builds the skin table once from the carried skins and looks skins up by their 1-based number.
 */
#include "skins/skin_table.h"

#include "resources/carried_data.h"

namespace lx {

const SkinTable& BuiltInSkins() {
  static const SkinTable table = [] {
    SkinTable t;
    for (int n = 1; n <= kSkinCount; ++n) t[static_cast<std::size_t>(n - 1)] = carried::Skin(n);
    return t;
  }();
  return table;
}

std::optional<EmbeddedBytes> LookUpSkin(const SkinTable& table, SkinNumber number) {
  // Number 5 reads entry 4. Zero, negative numbers and 34 give nullopt, where carried::Skin gives
  // empty bytes.
  if (number < 1 || number > kSkinCount) return std::nullopt;
  return table[static_cast<std::size_t>(number - 1)];
}

EmbeddedBytes SkinEngineLibraryFile() { return carried::SkinEngineLibrary(); }

}  // namespace lx
