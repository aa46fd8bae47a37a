#pragma once
// Reads the unpacked content of a skin file: our own small chunked format (engine/README.md).
//
//   "LXSK", u16 version 1, u16 flags 0, then chunks: 4-byte tag, u32 length, payload.
//   NAME, COLR and FONT once each, IMAG once per picture slot, PADS (skipped) any number of
//   times, and END with no payload last, ending exactly where the content ends.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/theme.h"

namespace lx::engine {

inline constexpr std::uint16_t kSkinContentVersion = 1;
inline constexpr std::size_t kMaxThemeNameBytes = 64;
inline constexpr std::size_t kMaxFontFamilyBytes = 64;

enum class ContentError {
  kNone,
  kBadMagic,
  kBadVersion,      // version other than 1, or flags not 0
  kTruncatedChunk,  // a chunk header or payload runs past the end
  kUnknownChunk,
  kDuplicateChunk,
  kMissingChunk,  // NAME, COLR, FONT, END or a required picture missing
  kBadName,
  kBadColours,
  kBadFont,
  kBadImage,
  kDataAfterEnd,  // END has a payload or bytes follow it
};

const char* Describe(ContentError error);

// Letters, digits, spaces and hyphens, starting with a letter, not ending with a space: a
// family name that can be quoted in CSS with nothing to escape.
bool IsSafeFontFamily(std::string_view family);

// Fills `theme` from `content`; on error `theme` is left as it was.
ContentError ParseSkinContent(std::span<const std::uint8_t> content, Theme& theme);

}  // namespace lx::engine
