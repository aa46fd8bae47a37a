/*
 * Checks the unpacked skin content and reads it into a Theme. The eight-byte header is verified
 * first; a loop then walks the chunks in order, checking each header and payload against the bytes
 * left before viewing them, and dispatches on the four-byte tag. Flags and a bitset catch a chunk
 * given twice. Everything is built in a local Theme that only the END chunk, once every required
 * chunk has been seen, moves into the caller's, so any error leaves the caller's theme as it was.
 */
#include "engine/skin_content.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "engine/png_check.h"

namespace lx::engine {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'L', 'X', 'S', 'K'};
constexpr std::size_t kContentHeaderSize = 8;
// A chunk header is the four-byte tag followed by the little-endian u32 payload length.
constexpr std::size_t kChunkHeaderSize = 8;
// Every picture but the window texture, which a skin may leave out.
constexpr std::array<ImageSlot, 4> kRequiredImages = {
    ImageSlot::kTitleBar, ImageSlot::kButtonNormal, ImageSlot::kButtonHover,
    ImageSlot::kButtonPressed};

std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

enum class Tag { kName, kColours, kFont, kImage, kPadding, kEnd, kUnknown };

// Reads exactly four bytes, which the caller must have checked exist. A tag not listed here gives
// kUnknown, which parsing refuses rather than skips.
Tag TagOf(const std::uint8_t* p) {
  const std::string_view tag(reinterpret_cast<const char*>(p), 4);
  if (tag == "NAME") return Tag::kName;
  if (tag == "COLR") return Tag::kColours;
  if (tag == "FONT") return Tag::kFont;
  if (tag == "IMAG") return Tag::kImage;
  if (tag == "PADS") return Tag::kPadding;
  if (tag == "END ") return Tag::kEnd;
  return Tag::kUnknown;
}

// Well-formed UTF-8 (shortest forms, no surrogates) without control characters.
bool IsPrintableUtf8(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::uint8_t c = text[i];
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // i is below size here, so size - i - 1 cannot wrap; it counts the bytes after the lead. For
    // example, E2 as the last byte leaves 0, fewer than the 2 it needs.
    if (text.size() - i - 1 < extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const std::uint8_t next = text[i + k];
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is refused as overlong; U+D800 to U+DFFF are
    // UTF-16 surrogates and never valid on their own.
    if (extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return false;
    if (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) return false;
    // C2 80 to C2 9F decode to U+0080 to U+009F, which pass the lead-byte check and are caught
    // only here.
    if (code >= 0x80 && code < 0xA0) return false;  // C1 controls
    i += extra + 1;
  }
  return true;
}

}  // namespace

const char* Describe(ContentError error) {
  switch (error) {
    case ContentError::kNone: return "no error";
    case ContentError::kBadMagic: return "not skin content (magic)";
    case ContentError::kBadVersion: return "unknown skin content version or flags";
    case ContentError::kTruncatedChunk: return "a chunk runs past the end";
    case ContentError::kUnknownChunk: return "unknown chunk";
    case ContentError::kDuplicateChunk: return "chunk given twice";
    case ContentError::kMissingChunk: return "required chunk missing";
    case ContentError::kBadName: return "bad theme name";
    case ContentError::kBadColours: return "bad colour table";
    case ContentError::kBadFont: return "bad font";
    case ContentError::kBadImage: return "bad picture";
    case ContentError::kDataAfterEnd: return "data after the end chunk";
  }
  return "unknown error";
}

bool IsSafeFontFamily(std::string_view family) {
  if (family.empty() || family.size() > kMaxFontFamilyBytes) return false;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto allowed = [&](char c) {
    return letter(c) || (c >= '0' && c <= '9') || c == ' ' || c == '-';
  };
  return letter(family.front()) && family.back() != ' ' &&
         std::all_of(family.begin(), family.end(), allowed);
}

ContentError ParseSkinContent(std::span<const std::uint8_t> content, Theme& theme) {
  if (content.size() < kContentHeaderSize) return ContentError::kBadMagic;
  if (!std::equal(kMagic.begin(), kMagic.end(), content.begin())) return ContentError::kBadMagic;
  // Bytes 4-5 hold the version and bytes 6-7 the flags, both little-endian.
  if (ReadLe16(content.data() + 4) != kSkinContentVersion || ReadLe16(content.data() + 6) != 0) {
    return ContentError::kBadVersion;
  }

  Theme parsed;
  bool have_name = false;
  bool have_colours = false;
  bool have_font = false;
  std::bitset<kImageSlotCount> have_image;
  std::size_t pos = kContentHeaderSize;
  // The loop is left only by a return; the END case is the one way to succeed.
  for (;;) {
    // pos never passes content.size(), because it is advanced only after the length check below,
    // so this subtraction cannot wrap.
    if (content.size() - pos < kChunkHeaderSize) return ContentError::kTruncatedChunk;
    const Tag tag = TagOf(content.data() + pos);
    const std::uint32_t length = ReadLe32(content.data() + pos + 4);
    pos += kChunkHeaderSize;
    // Comparing against the bytes left, not pos + length against the size, keeps a length near
    // 2^32 from overflowing the sum.
    if (length > content.size() - pos) return ContentError::kTruncatedChunk;
    const auto payload = content.subspan(pos, length);
    pos += length;

    switch (tag) {
      case Tag::kName:
        // std::exchange sets the flag and returns its old value, so a second NAME chunk is caught
        // before its payload is looked at.
        if (std::exchange(have_name, true)) return ContentError::kDuplicateChunk;
        if (payload.empty() || payload.size() > kMaxThemeNameBytes || !IsPrintableUtf8(payload)) {
          return ContentError::kBadName;
        }
        parsed.name.assign(payload.begin(), payload.end());
        break;
      case Tag::kColours:
        if (std::exchange(have_colours, true)) return ContentError::kDuplicateChunk;
        // Three bytes (r, g, b) per role in ColourRole order: 17 roles make exactly 51 bytes.
        if (payload.size() != kColourRoleCount * 3) return ContentError::kBadColours;
        for (std::size_t i = 0; i < kColourRoleCount; ++i) {
          parsed.colours[i] = Rgb{payload[3 * i], payload[3 * i + 1], payload[3 * i + 2]};
        }
        break;
      case Tag::kFont: {
        if (std::exchange(have_font, true)) return ContentError::kDuplicateChunk;
        // Byte 0 is the size in points, the rest the family name, so at least one family byte is
        // needed.
        if (payload.size() < 2) return ContentError::kBadFont;
        const int size = payload[0];
        const std::string family(payload.begin() + 1, payload.end());
        if (size < kMinFontSizePt || size > kMaxFontSizePt || !IsSafeFontFamily(family)) {
          return ContentError::kBadFont;
        }
        parsed.font_size_pt = size;
        parsed.font_family = family;
        break;
      }
      case Tag::kImage: {
        if (payload.empty()) return ContentError::kBadImage;
        // The slot byte runs from 1 to 5 and indexes slot - 1; for example, slot 5 (the window
        // texture) goes to images[4], while 0 and 6 are refused.
        const std::size_t slot = payload[0];
        if (slot < 1 || slot > kImageSlotCount) return ContentError::kBadImage;
        if (have_image[slot - 1]) return ContentError::kDuplicateChunk;
        const auto png = payload.subspan(1);
        if (!CheckPng(png)) return ContentError::kBadImage;
        // The slot is marked only after its PNG passes, and duplicates are checked before the PNG
        // is.
        have_image[slot - 1] = true;
        parsed.images[slot - 1].assign(png.begin(), png.end());
        break;
      }
      case Tag::kPadding: break;  // ballast; what it holds means nothing
      case Tag::kEnd:
        // END must carry no payload, and its header must end exactly where the content ends.
        if (length != 0 || pos != content.size()) return ContentError::kDataAfterEnd;
        if (!have_name || !have_colours || !have_font) return ContentError::kMissingChunk;
        for (const ImageSlot slot : kRequiredImages) {
          if (!have_image[static_cast<std::size_t>(slot) - 1]) return ContentError::kMissingChunk;
        }
        theme = std::move(parsed);
        return ContentError::kNone;
      case Tag::kUnknown: return ContentError::kUnknownChunk;
    }
  }
}

}  // namespace lx::engine
