// SkinH_AttachRes, the engine's one exported routine: the program hands it a skin file and
// relies on it to restyle every window of the program.
#include <cstdint>
#include <new>
#include <optional>
#include <span>

#include "engine/attach_result.h"
#include "engine/gtk_skin.h"
#include "engine/skin_file.h"
#include "engine/skin_style.h"

namespace lx::engine {
namespace {

AttachResult ResultOf(const SkinFileError& error) {
  switch (error.file) {
    case SheError::kNone: break;
    case SheError::kTooShort:
    case SheError::kBadMagic:
    case SheError::kBadVersion:
    case SheError::kBadProperties:
    case SheError::kEmptyContent:
    case SheError::kTooLarge: return kAttachBadHeader;
    case SheError::kTruncatedStream:
    case SheError::kCorruptStream:
    case SheError::kTrailingBytes: return kAttachBadStream;
    case SheError::kOutOfMemory: return kAttachInternalError;
  }
  return error.content == ContentError::kNone ? kAttachOk : kAttachBadContent;
}

AttachResult Attach(const unsigned char* skin, int count) {
  if (skin == nullptr && count == 0) {
    RemoveSkinStyle();
    return kAttachOk;
  }
  if (skin == nullptr || count < 0) return kAttachBadArguments;

  // Everything needed is taken from the caller's bytes here: the caller frees them as soon as
  // this routine returns.
  Theme theme;
  const SkinFileError error = LoadSkinFile(std::span(skin, static_cast<std::size_t>(count)), theme);
  if (!error.ok()) return ResultOf(error);
  // Each skin put in force gets picture paths of its own.
  static std::uint64_t generation = 0;
  const std::optional<SkinStyle> style = BuildSkinStyle(theme, ++generation);
  if (!style) return kAttachBadContent;

  switch (PutSkinStyleInForce(style->css, style->resources)) {
    case StyleOutcome::kInForce: return kAttachOk;
    case StyleOutcome::kNoDisplay: return kAttachNoDisplay;
    case StyleOutcome::kRejected: return kAttachStyleRejected;
  }
  return kAttachInternalError;
}

}  // namespace
}  // namespace lx::engine

// skin, count: a whole .SHE skin file and its length in bytes, read during the call only; null
//   and 0 take the skin in force away.
// text: ignored and may be null. Our skins are neither protected nor named by the caller, and
//   the program always hands an empty text.
// The three integers: ignored. Our skins carry their colours whole and need no adjustment by
//   the caller, who always passes 0, 0, 0.
// Result: 0 when the skin is in force (or removed), otherwise an AttachResult saying why the
//   skin was refused; a refused skin changes nothing. Call it on the GTK main thread.
extern "C" __attribute__((visibility("default"))) int SkinH_AttachRes(const unsigned char* skin,
                                                                      int count,
                                                                      const char* /*text*/, int,
                                                                      int, int) noexcept {
  try {
    return lx::engine::Attach(skin, count);
  } catch (...) {  // std::bad_alloc above all; nothing may escape into a C caller
    return lx::engine::kAttachInternalError;
  }
}
