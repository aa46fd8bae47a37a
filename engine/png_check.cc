/*
 * Walks the PNG chunk by chunk after the signature. Each chunk must fit in what is left, have a
 * four-letter type and a matching CRC, and obey the ordering rules for IHDR, PLTE and IDAT. Any
 * violation returns nothing at once, and only an empty IEND that ends the file exactly gives the
 * size read from IHDR.
 */
#include "engine/png_check.h"

#include <lzma.h>

#include <algorithm>
#include <array>

namespace lx::engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC

// PNG stores every integer big-endian, most significant byte first.
std::uint32_t ReadBe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

bool TypeIs(const std::uint8_t* type, const char* name) { return std::equal(type, type + 4, name); }

bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Bit depths the PNG standard allows for each colour type.
bool IsValidDepth(std::uint8_t colour_type, std::uint8_t depth) {
  switch (colour_type) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

}  // namespace

std::optional<PngSize> CheckPng(std::span<const std::uint8_t> png) {
  if (png.size() > kMaxPngBytes || png.size() < kSignature.size()) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), png.begin())) return std::nullopt;

  PngSize size;
  std::uint8_t colour_type = 0;
  bool seen_palette = false;
  bool seen_data = false;
  std::size_t pos = kSignature.size();
  for (bool first = true;; first = false) {
    // pos never passes the end, because a chunk is only accepted when all of it fits, so this
    // subtraction cannot wrap.
    if (png.size() - pos < kChunkOverhead) return std::nullopt;
    const std::uint32_t length = ReadBe32(png.data() + pos);
    // Written as a subtraction so that length + 12 cannot overflow; with 20 bytes left, at most 8
    // data bytes fit, so a length of 9 is refused.
    if (length > png.size() - pos - kChunkOverhead) return std::nullopt;
    const std::uint8_t* type = png.data() + pos + 4;
    const std::uint8_t* data = type + 4;
    if (!std::all_of(type, type + 4, IsLetter)) return std::nullopt;
    // The CRC covers the type and the data (PNG uses the same CRC-32 as liblzma).
    if (lzma_crc32(type, length + 4, 0) != ReadBe32(data + length)) return std::nullopt;

    const bool is_header = TypeIs(type, "IHDR");
    if (first != is_header) return std::nullopt;  // IHDR first, and only there
    if (is_header) {
      if (length != 13) return std::nullopt;
      size.width = ReadBe32(data);
      size.height = ReadBe32(data + 4);
      const std::uint8_t depth = data[8];
      colour_type = data[9];
      if (size.width == 0 || size.width > kMaxPngSide) return std::nullopt;
      if (size.height == 0 || size.height > kMaxPngSide) return std::nullopt;
      if (!IsValidDepth(colour_type, depth)) return std::nullopt;
      // Compression and filter method must be 0; interlace may be 0 or 1.
      if (data[10] != 0 || data[11] != 0 || data[12] > 1) return std::nullopt;
    } else if (TypeIs(type, "PLTE")) {
      // At most 256 palette entries of 3 bytes each, given once and before any image data.
      if (seen_palette || seen_data || length == 0 || length % 3 != 0 || length > 768) {
        return std::nullopt;
      }
      // Greyscale colour types may not carry a palette.
      if (colour_type == 0 || colour_type == 4) return std::nullopt;
      seen_palette = true;
    } else if (TypeIs(type, "IDAT")) {
      seen_data = true;
    } else if (TypeIs(type, "IEND")) {
      if (length != 0 || !seen_data) return std::nullopt;
      if (colour_type == 3 && !seen_palette) return std::nullopt;
      // IEND closes the file exactly.
      return pos + kChunkOverhead == png.size() ? std::optional<PngSize>(size) : std::nullopt;
    } else if (!(type[0] & 0x20)) {
      return std::nullopt;  // a critical chunk this check does not know
    }
    pos += kChunkOverhead + length;
  }
}

}  // namespace lx::engine
