// SkinH_AttachRes, the engine's one exported routine: the program hands it a skin file and
// relies on it to restyle every window of the program.
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include "engine/attach_result.h"
#include "engine/gtk_skin.h"
#include "engine/recent_skins.h"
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

// Going back to one of the last skins shown costs only GTK's restyle. Four covers trying a few
// skins from the menu and returning to the one before, and bounds what is kept: four files,
// their pictures and parsed style sheets (with the carried skins, under 1 MiB in all).
constexpr std::size_t kRecentSkins = 4;

RecentSkins<PreparedStylePtr>& Recent() {
  static RecentSkins<PreparedStylePtr> recent(kRecentSkins);
  return recent;
}

AttachResult ResultOf(StyleOutcome outcome) {
  switch (outcome) {
    case StyleOutcome::kInForce: return kAttachOk;
    case StyleOutcome::kNoDisplay: return kAttachNoDisplay;
    case StyleOutcome::kRejected: return kAttachStyleRejected;
  }
  return kAttachInternalError;
}

AttachResult Attach(const unsigned char* skin, int count) {
  if (skin == nullptr && count == 0) {
    RemoveSkinStyle();
    return kAttachOk;
  }
  if (skin == nullptr || count < 0) return kAttachBadArguments;
  const std::span file(skin, static_cast<std::size_t>(count));
  if (const PreparedStylePtr* known = Recent().Find(file)) {
    return ResultOf(PutSkinStyleInForce(*known));
  }

  // Everything needed is taken from the caller's bytes here: the caller frees them as soon as
  // this routine returns.
  Theme theme;
  const SkinFileError error = LoadSkinFile(file, theme);
  if (!error.ok()) return ResultOf(error);
  // Each skin put in force gets picture paths of its own.
  static std::uint64_t generation = 0;
  const std::optional<SkinStyle> style = BuildSkinStyle(theme, ++generation);
  if (!style) return kAttachBadContent;
  if (!HaveScreen()) return kAttachNoDisplay;

  PreparedStylePtr prepared = PrepareSkinStyle(style->css, style->resources);
  if (!prepared) return kAttachStyleRejected;
  const StyleOutcome outcome = PutSkinStyleInForce(prepared);
  if (outcome == StyleOutcome::kInForce) {
    // The skin is in force now; remembering it is only a saving, and must not turn the result
    // into a failure when memory runs short.
    try {
      Recent().Add(file, std::move(prepared));
    } catch (const std::bad_alloc&) {
    }
  }
  return ResultOf(outcome);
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
