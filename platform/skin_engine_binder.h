#pragma once
// The one routine of the skin engine library the program calls. The binder loads the library
// when the routine is first called (the file may not exist before then) and binds the routine by
// its name, SkinH_AttachRes.
#include <cstdint>

namespace lx {

class SkinEngineBinder {
 public:
  virtual ~SkinEngineBinder() = default;
  // Calls SkinH_AttachRes with the six values; a library that cannot be loaded skips the call
  // and is tried again at the next one.
  virtual void AttachRes(const std::uint8_t* skin, std::int32_t count, const char* text,
                         std::int32_t a, std::int32_t b, std::int32_t c) = 0;
};

}  // namespace lx
