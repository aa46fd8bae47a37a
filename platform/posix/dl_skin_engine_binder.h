#pragma once
// Binds SkinH_AttachRes from the engine library file at a full path, at the first call.
#include <string>

#include "platform/posix/shared_library.h"
#include "platform/skin_engine_binder.h"

namespace lx {

class DlSkinEngineBinder final : public SkinEngineBinder {
 public:
  explicit DlSkinEngineBinder(std::string libraryPath) : path_(std::move(libraryPath)) {}

  void AttachRes(const std::uint8_t* skin, std::int32_t count, const char* text, std::int32_t a,
                 std::int32_t b, std::int32_t c) override;

  bool bound() const { return attach_ != nullptr; }

 private:
  using AttachResFunction = int(const unsigned char*, int, const char*, int, int, int);

  std::string path_;
  SharedLibrary library_;
  AttachResFunction* attach_ = nullptr;
};

}  // namespace lx
