#pragma once
// Results of SkinH_AttachRes (engine/README.md). The program does not read them; they tell a
// test, or a person with a debugger, why a skin was refused.
namespace lx::engine {

enum AttachResult : int {
  kAttachOk = 0,             // the skin is in force (or, for null and 0, no skin is)
  kAttachBadArguments = 1,   // null with a non-zero count, or a negative count
  kAttachBadHeader = 2,      // not a .SHE header we accept, or a stated length out of range
  kAttachBadStream = 3,      // the LZMA stream is corrupt, too short, too long or followed by bytes
  kAttachBadContent = 4,     // the unpacked content is not a skin we can read
  kAttachNoDisplay = 5,      // a good skin, but there is no display to style
  kAttachStyleRejected = 6,  // GTK refused the style sheet built from the skin
  kAttachInternalError = 7,  // out of memory or another failure inside the engine
};

}  // namespace lx::engine
