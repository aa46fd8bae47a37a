#pragma once
// The skin in force: one application-wide GTK style provider on the default screen, at
// application priority, and the resource bundle of its pictures; both replaced whole on every
// change. Stored colours of a window form are set
// by the backend at a higher priority and so stay as the form gives them. Main thread only.
#include <cstdint>
#include <span>
#include <string_view>

namespace lx::engine {

enum class StyleOutcome {
  kInForce,    // the sheet now styles every window of the program
  kNoDisplay,  // no default screen: nothing to style, nothing changed
  kRejected,   // GTK's parser refused the sheet: nothing changed
};

// Puts `css` in force in place of the skin in force, with `resources` (a GLib resource bundle
// holding the pictures the sheet names) registered for as long as the sheet stays in force. On
// any outcome but kInForce the skin in force stays as it was.
StyleOutcome PutSkinStyleInForce(std::string_view css, std::span<const std::uint8_t> resources);

// Takes the skin in force away, if there is one; the windows return to the desktop's theme.
void RemoveSkinStyle();

}  // namespace lx::engine
