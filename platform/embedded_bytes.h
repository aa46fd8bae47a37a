#pragma once
// A read-only byte array carried inside the program: the sounds, icons, pictures, skins and
// the skin engine library's file. It lives as long as the program and is never written.
#include <cstddef>
#include <cstdint>

namespace lx {

struct EmbeddedBytes {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;

  bool empty() const { return size == 0; }
  friend bool operator==(const EmbeddedBytes&, const EmbeddedBytes&) = default;
};

}  // namespace lx

// Declares the symbols that lx_embed() (cmake/Embed.cmake) defines for a carried file.
#define LX_DECLARE_EMBEDDED(name)                   \
  extern "C" const std::uint8_t lx_res_##name[];    \
  extern "C" const std::size_t lx_res_##name##_size

#define LX_EMBEDDED(name) (::lx::EmbeddedBytes{lx_res_##name, lx_res_##name##_size})
