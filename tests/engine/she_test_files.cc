/*
 * Supplies skin files to the engine's tests in two ways: it reads a carried .SHE file by number
 * from LX_CARRIED_SKINS_DIR, and LoadCarriedTheme can then parse it into a Theme through
 * LoadSkinFile; or it packs content a test made up into a new .SHE file. PackSheFile starts from a
 * fixed 15-byte header, stores the content length at offset 6 with PutLe32, and appends a raw
 * LZMA1 stream from liblzma.
 */
#include "tests/engine/she_test_files.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/skin_file.h"

namespace lx::engine::test {

// Rows run in skin order from 1 to 33, so row i describes skin i + 1.
const std::array<CarriedSkinRow, 33> kCarriedSkinRows = {{
    {1, 15'574, 277'244},  {2, 9'533, 144'932},     {3, 19'786, 334'484},  {4, 19'497, 323'060},
    {5, 17'699, 595'228},  {6, 41'098, 230'784},    {7, 12'564, 324'980},  {8, 18'930, 457'868},
    {9, 13'192, 175'192},  {10, 24'409, 196'172},   {11, 30'738, 297'840}, {12, 8'321, 198'740},
    {13, 26'370, 275'540}, {14, 15'733, 239'620},   {15, 12'105, 310'940}, {16, 23'603, 280'868},
    {17, 20'863, 280'868}, {18, 16'746, 298'148},   {19, 11'676, 483'428}, {20, 17'997, 203'388},
    {21, 12'882, 294'652}, {22, 37'461, 1'028'620}, {23, 30'958, 283'604}, {24, 25'715, 380'060},
    {25, 34'523, 414'724}, {26, 28'961, 166'400},   {27, 29'447, 328'060}, {28, 15'562, 181'412},
    {29, 20'738, 263'444}, {30, 18'765, 194'716},   {31, 31'134, 286'868}, {32, 44'110, 338'828},
    {33, 20'275, 249'044},
}};

std::vector<std::uint8_t> ReadCarriedSkin(int number) {
  char name[32];
  // %02d pads to two digits, so skin 5 gives /skin05.she.
  std::snprintf(name, sizeof name, "/skin%02d.she", number);
  std::ifstream in(std::string(LX_CARRIED_SKINS_DIR) + name, std::ios::binary);
  // A stream that failed to open yields no characters, so the result is then empty.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Theme LoadCarriedTheme(int number) {
  Theme theme;
  const SkinFileError error = LoadSkinFile(ReadCarriedSkin(number), theme);
  // EXPECT rather than ASSERT: the test goes on and gets back whatever the loader left in theme.
  EXPECT_TRUE(error.ok()) << "skin " << number << ": " << Describe(error.file) << ", "
                          << Describe(error.content);
  return theme;
}

void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  // Low byte first, so 0x01020304 becomes 04 03 02 01; at() throws if the four bytes run past the
  // end.
  for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> PackSheFile(std::span<const std::uint8_t> content, EndMarker end_marker) {
  std::vector<std::uint8_t> file = {'.', 'S', 'H',  'E',  0x00, 0x03, 0,   0,
                                    0,   0,   0x5D, 0x00, 0x00, 0x80, 0x00};
  // Fills offsets 6 to 9, the zero placeholders in the header above; the cast keeps only the low
  // 32 bits of the size.
  PutLe32(file, 6, static_cast<std::uint32_t>(content.size()));

  lzma_options_lzma options;
  lzma_lzma_preset(&options, 1);
  // The header names an 8 MiB window; a smaller one packs faster and is valid for any reader
  // with a window at least as large.
  options.dict_size = 1u << 20;
  // The literal and position settings are set here rather than left to the preset.
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.ext_flags = end_marker == EndMarker::kWritten ? LZMA_LZMA1EXT_ALLOW_EOPM : 0;
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

  // Ends the stream on every return path, the early one below included.
  struct Encoder {
    lzma_stream stream = LZMA_STREAM_INIT;
    ~Encoder() { lzma_end(&stream); }
  } encoder;
  lzma_stream& stream = encoder.stream;
  if (lzma_raw_encoder(&stream, filters) != LZMA_OK) {
    ADD_FAILURE() << "no LZMA encoder";
    return {};
  }
  // Leaves room for output larger than the input, since made-up content may not shrink.
  std::vector<std::uint8_t> packed(content.size() + content.size() / 2 + 4096);
  stream.next_in = content.data();
  stream.avail_in = content.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  lzma_ret ret;
  do {
    ret = lzma_code(&stream, LZMA_FINISH);
  } while (ret == LZMA_OK);
  EXPECT_EQ(ret, LZMA_STREAM_END);
  // Keeps only what was written; on a failed run the header and any partial stream are still
  // returned.
  packed.resize(stream.total_out);
  file.insert(file.end(), packed.begin(), packed.end());
  return file;
}

}  // namespace lx::engine::test
