#pragma once
// The 33 built-in skins, in carried order, and the skin engine library's file.
#include <array>
#include <optional>

#include "platform/embedded_bytes.h"
#include "skins/skin_number.h"

namespace lx {

inline constexpr int kSkinCount = 33;

using SkinTable = std::array<EmbeddedBytes, kSkinCount>;

// The carried skins; entry n - 1 is skin n.
const SkinTable& BuiltInSkins();

// Direct index: 1 to 33 find their skin, every other number finds nothing.
std::optional<EmbeddedBytes> LookUpSkin(const SkinTable& table, SkinNumber number);

// The engine library's whole file, written out unchanged beside the program.
EmbeddedBytes SkinEngineLibraryFile();

}  // namespace lx
