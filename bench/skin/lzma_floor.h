#pragma once
// The least work any engine must do to read a skin: liblzma decoding the skin file's stream into
// memory that is already there. No header checks, no allocation of the output, no parsing.
#include <cstdint>
#include <span>

namespace lx::bench {

// Decodes the LZMA stream of a whole .SHE file (header of 15 bytes, then the stream) into `out`,
// which must hold exactly the unpacked length the header states. False if liblzma refuses.
bool DecodeSheStream(std::span<const std::uint8_t> file, std::span<std::uint8_t> out);

// The unpacked length stated in a .SHE header (bytes 6 to 9, little-endian); 0 if too short.
std::uint32_t StatedLength(std::span<const std::uint8_t> file);

}  // namespace lx::bench
