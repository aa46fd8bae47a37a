/*
 * Reads a carried file whole from the directory that LX_RESOURCES_DIR names, and decodes
 * fixed-width fields from its bytes. Every byte access goes through at(), so a read past the end
 * throws std::out_of_range.
 */
#include "tests/resources/carried_file.h"

#include <fstream>
#include <iterator>

namespace lx::carried_test {

std::string CarriedFilePath(const std::string& relative) {
  return std::string(LX_RESOURCES_DIR) + "/" + relative;
}

Bytes ReadCarriedFile(const std::string& relative) {
  std::ifstream in(CarriedFilePath(relative), std::ios::binary);
  // A file that fails to open yields an empty vector, which the tests' size assertions then
  // reject.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint16_t Le16(const Bytes& bytes, std::size_t at) {
  // Bytes 0x36, 0x0E give 0x0E36 = 3,638.
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t Le32(const Bytes& bytes, std::size_t at) {
  // Two little-endian halves, low half first.
  return static_cast<std::uint32_t>(Le16(bytes, at)) |
         static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

std::int32_t LeS32(const Bytes& bytes, std::size_t at) {
  return static_cast<std::int32_t>(Le32(bytes, at));
}

std::int16_t LeS16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::int16_t>(Le16(bytes, at));
}

std::uint16_t Be16(const Bytes& bytes, std::size_t at) {
  // High byte first, the reverse of Le16.
  return static_cast<std::uint16_t>(bytes.at(at) << 8 | bytes.at(at + 1));
}

std::string Text(const Bytes& bytes, std::size_t at, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>(bytes.at(at + i)));
  return text;
}

}  // namespace lx::carried_test
