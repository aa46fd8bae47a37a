#include "platform/posix/dl_skin_engine_binder.h"

namespace lx {

void DlSkinEngineBinder::AttachRes(const std::uint8_t* skin, std::int32_t count, const char* text,
                                   std::int32_t a, std::int32_t b, std::int32_t c) {
  if (!attach_) {
    // Loaded at the first call, not at start: the file may only have been written just now. A
    // library that cannot be loaded, or lacks the routine, skips this call; the next call tries
    // again.
    SharedLibrary library = SharedLibrary::OpenByPath(path_, SharedLibrary::Residence::Resident);
    auto* attach = library.Symbol<AttachResFunction>("SkinH_AttachRes");
    if (!attach) return;
    library_ = std::move(library);
    attach_ = attach;
  }
  attach_(skin, count, text, a, b, c);
}

}  // namespace lx
