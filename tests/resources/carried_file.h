#pragma once
// Reading the carried files as they stand in the source tree, and the little- and big-endian
// fields their formats are made of. Every read is bounds-checked: a truncated file makes the
// test fail with an exception instead of reading past its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lx::carried_test {

using Bytes = std::vector<std::uint8_t>;

// Full path of resources/<relative> in the source tree.
std::string CarriedFilePath(const std::string& relative);

// The whole file; empty when it cannot be read.
Bytes ReadCarriedFile(const std::string& relative);

std::uint16_t Le16(const Bytes& bytes, std::size_t at);
std::uint32_t Le32(const Bytes& bytes, std::size_t at);
std::int32_t LeS32(const Bytes& bytes, std::size_t at);
std::int16_t LeS16(const Bytes& bytes, std::size_t at);
std::uint16_t Be16(const Bytes& bytes, std::size_t at);

// `count` bytes at `at` as text, for four-character codes such as "RIFF".
std::string Text(const Bytes& bytes, std::size_t at, std::size_t count);

}  // namespace lx::carried_test
