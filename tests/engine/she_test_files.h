#pragma once
// Skin files for the engine's tests: the carried ones, and .SHE files packed here from content
// that a test makes up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/theme.h"

namespace lx::engine::test {

// A row of the program's table of skins: the length of the file and of its unpacked content.
struct CarriedSkinRow {
  int number;
  std::size_t file_bytes;
  std::uint32_t unpacked_bytes;
};
extern const std::array<CarriedSkinRow, 33> kCarriedSkinRows;

// The skins the tray menu offers.
inline constexpr std::array<int, 10> kMenuSkins = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// resources/skins/skinNN.she, whole; empty when it cannot be read.
std::vector<std::uint8_t> ReadCarriedSkin(int number);

// Unpacks and parses a carried skin; fails the calling test when it cannot.
Theme LoadCarriedTheme(int number);

enum class EndMarker { kWritten, kLeftOut };

// A .SHE file holding `content`: the header the engine expects and an LZMA1 stream, with or
// without an end marker after the last byte.
std::vector<std::uint8_t> PackSheFile(std::span<const std::uint8_t> content,
                                      EndMarker end_marker = EndMarker::kWritten);

// Writes a 32-bit little-endian value at `offset`.
void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

}  // namespace lx::engine::test
