#pragma once
#include <cstdint>

namespace lx {
// 1 to 33 choose a built-in skin in carried order; any other value chooses none.
using SkinNumber = std::int32_t;
}  // namespace lx
