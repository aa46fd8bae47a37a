#pragma once
// The skin file (".SHE"): a 15-byte header, then an LZMA stream that unpacks to the content.
//
//   0-3    ".SHE"
//   4-5    00 03 (format version)
//   6-9    unpacked length of the content, 32-bit little-endian
//   10-14  LZMA properties: 5D (lc 3, lp 0, pb 2), dictionary size 8 MiB (00 00 80 00)
//   15-    the LZMA stream, with no size field of its own, ending where the file ends
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lx::engine {

inline constexpr std::size_t kSheHeaderSize = 15;
// No skin needs more; a stated length above it is refused before anything is allocated, so a
// hostile header cannot make the engine reserve gigabytes.
inline constexpr std::uint32_t kMaxUnpackedSize = 4u * 1024u * 1024u;

enum class SheError {
  kNone,
  kTooShort,         // shorter than the header
  kBadMagic,         // not ".SHE"
  kBadVersion,       // bytes 4-5 not 00 03
  kBadProperties,    // bytes 10-14 not 5D 00 00 80 00
  kEmptyContent,     // stated length 0
  kTooLarge,         // stated length above kMaxUnpackedSize
  kTruncatedStream,  // the file ends before the stream gives the stated length
  kCorruptStream,    // not a valid LZMA stream, or one whose length differs from the stated one
  kTrailingBytes,    // bytes after the end of the stream
  kOutOfMemory,
};

const char* Describe(SheError error);

struct SheHeader {
  std::uint32_t unpacked_size = 0;
};

// Checks the header and the stated length (not the stream).
SheError ReadSheHeader(std::span<const std::uint8_t> file, SheHeader& header);

// Checks the header, then unpacks the whole stream into `content` (memory of the engine's own:
// the caller's bytes may go away as soon as this returns). `content` is left empty on error.
SheError UnpackSheFile(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& content);

}  // namespace lx::engine
