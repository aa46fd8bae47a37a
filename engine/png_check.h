#pragma once
// A structural check of a PNG file carried in a skin: signature, chunk layout, CRCs, header
// values and size limits. The pixels are decoded later by GTK's image loader; this check makes
// sure that what reaches it is a well-formed, small PNG and nothing else.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace lx::engine {

inline constexpr std::size_t kMaxPngBytes = 256 * 1024;
inline constexpr std::uint32_t kMaxPngSide = 1024;

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The picture's size when `png` is an acceptable PNG file, nothing otherwise.
std::optional<PngSize> CheckPng(std::span<const std::uint8_t> png);

}  // namespace lx::engine
