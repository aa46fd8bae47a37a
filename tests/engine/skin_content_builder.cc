/*
 * Builds skin content and PNG pictures byte by byte for the tests. ContentDraft::Encode writes the
 * magic, a 16-bit version and flags, then each chunk as its tag, a 32-bit little-endian length and
 * the payload, then any trailing bytes. A test can therefore spoil any part before encoding.
 * ValidContent derives its chunks from ExpectedValidTheme, so a parse of it can be compared with
 * that theme. SolidPngChunks makes a minimal PNG around an uncompressed deflate stream, and
 * EncodePng adds the signature, lengths and CRCs.
 */
#include "tests/engine/skin_content_builder.h"

#include <lzma.h>

#include <algorithm>

namespace lx::engine::test {
namespace {

void PutLe16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Append(std::vector<std::uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

// Slot 0 matches any payload; otherwise the first payload byte must equal the slot, so
// Find("IMAG", 2) picks the picture whose slot byte is 2.
bool IsChunk(const Chunk& chunk, const std::string& tag, int image_slot) {
  return chunk.tag == tag &&
         (image_slot == 0 || (!chunk.payload.empty() && chunk.payload[0] == image_slot));
}

Chunk ImageChunk(ImageSlot slot, const std::vector<std::uint8_t>& png) {
  // The slot byte comes first, then the whole PNG.
  Chunk chunk{"IMAG", {static_cast<std::uint8_t>(slot)}};
  chunk.payload.insert(chunk.payload.end(), png.begin(), png.end());
  return chunk;
}

constexpr ImageSlot kRequiredSlots[] = {ImageSlot::kTitleBar, ImageSlot::kButtonNormal,
                                        ImageSlot::kButtonHover, ImageSlot::kButtonPressed};

}  // namespace

std::vector<std::uint8_t> ContentDraft::Encode() const {
  std::vector<std::uint8_t> out;
  // The magic's characters are written as they stand, so a short or empty magic gives a shorter
  // header.
  Append(out, magic);
  PutLe16(out, version);
  PutLe16(out, flags);
  for (const Chunk& chunk : chunks) {
    Append(out, chunk.tag);
    // The length counts the payload only, not the tag or the length field.
    PutLe32(out, static_cast<std::uint32_t>(chunk.payload.size()));
    out.insert(out.end(), chunk.payload.begin(), chunk.payload.end());
  }
  out.insert(out.end(), trailing.begin(), trailing.end());
  return out;
}

Chunk* ContentDraft::Find(const std::string& tag, int image_slot) {
  const auto it = std::find_if(chunks.begin(), chunks.end(),
                               [&](const Chunk& c) { return IsChunk(c, tag, image_slot); });
  // The pointer stays valid only until chunks changes size.
  return it == chunks.end() ? nullptr : &*it;
}

void ContentDraft::Remove(const std::string& tag, int image_slot) {
  // Removes every matching chunk, not only the first.
  std::erase_if(chunks, [&](const Chunk& c) { return IsChunk(c, tag, image_slot); });
}

Theme ExpectedValidTheme() {
  Theme theme;
  theme.name = "Test \xE7\x9A\xAE\xE8\x82\xA4";  // "Test 皮肤"
  for (std::size_t i = 0; i < kColourRoleCount; ++i) {
    // Colour i gets (10i, 10i + 1, 10i + 2); for example, role 2 is (20, 21, 22).
    const auto v = static_cast<std::uint8_t>(10 * i);
    theme.colours[i] = Rgb{v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2)};
  }
  theme.font_family = "Noto Sans CJK SC";
  theme.font_size_pt = 11;
  std::uint8_t shade = 40;
  for (const ImageSlot slot : kRequiredSlots) {
    // Shades 40, 80, 120 and 160 give each required picture its own colour.
    theme.image(slot) = SolidPng(2 + static_cast<int>(slot), 3, Rgb{shade, shade, shade});
    shade += 40;
  }
  return theme;
}

ContentDraft ValidContent() {
  const Theme theme = ExpectedValidTheme();
  ContentDraft draft;
  draft.chunks.push_back({"NAME", {theme.name.begin(), theme.name.end()}});
  Chunk colours{"COLR", {}};
  // Three bytes per role, in role order, with no count or padding.
  for (const Rgb& c : theme.colours) colours.payload.insert(colours.payload.end(), {c.r, c.g, c.b});
  draft.chunks.push_back(colours);
  // A 100-byte filler that a valid parse has to step over.
  draft.chunks.push_back({"PADS", std::vector<std::uint8_t>(100, 0xAB)});
  // The size byte comes first, then the family text with no terminator.
  Chunk font{"FONT", {static_cast<std::uint8_t>(theme.font_size_pt)}};
  font.payload.insert(font.payload.end(), theme.font_family.begin(), theme.font_family.end());
  draft.chunks.push_back(font);
  for (const ImageSlot slot : kRequiredSlots)
    draft.chunks.push_back(ImageChunk(slot, theme.image(slot)));
  // The tag ends in a space to make four characters.
  draft.chunks.push_back({"END ", {}});
  return draft;
}

std::vector<PngChunk> SolidPngChunks(std::uint32_t width, std::uint32_t height, Rgb colour) {
  std::vector<std::uint8_t> header;
  PutBe32(header, width);
  PutBe32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace

  std::vector<std::uint8_t> rows;
  for (std::uint32_t y = 0; y < height; ++y) {
    rows.push_back(0);  // filter: none
    for (std::uint32_t x = 0; x < width; ++x)
      rows.insert(rows.end(), {colour.r, colour.g, colour.b});
  }
  // zlib: header, one stored block, Adler-32 of the rows.
  std::vector<std::uint8_t> zlib = {0x78, 0x01, 0x01};
  // A stored block holds at most 65535 bytes and the cast keeps only the low 16 bits, so pictures
  // must stay small; 7 × 3 gives 3 × (1 + 7 × 3) = 66 bytes.
  const auto n = static_cast<std::uint16_t>(rows.size());
  PutLe16(zlib, n);
  // A stored block carries its length and then that length's ones' complement.
  PutLe16(zlib, static_cast<std::uint16_t>(~n));
  zlib.insert(zlib.end(), rows.begin(), rows.end());
  // Adler-32: a starts at 1 and b at 0, both taken modulo 65521, and the result has b in the high
  // half.
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : rows) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(zlib, b << 16 | a);
  return {{"IHDR", header}, {"IDAT", zlib}, {"IEND", {}}};
}

std::vector<std::uint8_t> EncodePng(const std::vector<PngChunk>& chunks) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (const PngChunk& chunk : chunks) {
    PutBe32(out, static_cast<std::uint32_t>(chunk.data.size()));
    // The CRC covers the type and the data, but not the length.
    std::vector<std::uint8_t> typed(chunk.type.begin(), chunk.type.end());
    typed.insert(typed.end(), chunk.data.begin(), chunk.data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    const std::uint32_t crc = lzma_crc32(typed.data(), typed.size(), 0);
    // Flipping the lowest bit makes the CRC wrong and keeps its length.
    PutBe32(out, chunk.break_crc ? crc ^ 1u : crc);
  }
  return out;
}

std::vector<std::uint8_t> SolidPng(std::uint32_t width, std::uint32_t height, Rgb colour) {
  return EncodePng(SolidPngChunks(width, height, colour));
}

}  // namespace lx::engine::test
