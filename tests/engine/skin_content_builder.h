#pragma once
// Skin content and PNG files made up by the tests, as lists of chunks that a test can change
// before encoding: drop one, repeat one, alter a payload, break a CRC.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/theme.h"

namespace lx::engine::test {

struct Chunk {
  std::string tag;  // four characters
  std::vector<std::uint8_t> payload;
};

struct ContentDraft {
  std::string magic = "LXSK";
  std::uint16_t version = 1;
  std::uint16_t flags = 0;
  std::vector<Chunk> chunks;  // the END chunk included
  std::vector<std::uint8_t> trailing;

  std::vector<std::uint8_t> Encode() const;
  // The first chunk with this tag (and, for IMAG, this slot); null when there is none.
  Chunk* Find(const std::string& tag, int image_slot = 0);
  void Remove(const std::string& tag, int image_slot = 0);
};

// The theme that ValidContent() describes: every colour, the font and the four required
// pictures distinct, no window texture.
Theme ExpectedValidTheme();

// A complete, valid content for ExpectedValidTheme(), with a PADS chunk in the middle.
ContentDraft ValidContent();

struct PngChunk {
  std::string type;
  std::vector<std::uint8_t> data;
  bool break_crc = false;
};

// IHDR, IDAT and IEND of an RGB picture of one colour, as stored (uncompressed) deflate.
std::vector<PngChunk> SolidPngChunks(std::uint32_t width, std::uint32_t height, Rgb colour);
std::vector<std::uint8_t> EncodePng(const std::vector<PngChunk>& chunks);
std::vector<std::uint8_t> SolidPng(std::uint32_t width, std::uint32_t height, Rgb colour);

}  // namespace lx::engine::test
