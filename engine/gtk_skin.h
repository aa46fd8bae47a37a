#pragma once
// The skin in force: one application-wide GTK style provider on the default screen, at
// application priority, with the resource bundle of its pictures; a change puts another
// prepared style in its place. Stored colours of a window form are set by the backend at a
// higher priority and so stay as the form gives them. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace lx::engine {

enum class StyleOutcome {
  kInForce,    // the sheet now styles every window of the program
  kNoDisplay,  // no default screen: nothing to style, nothing changed
  kRejected,   // GTK's parser refused the sheet: nothing changed
};

// A skin's style made ready for GTK: the sheet parsed into a provider, the pictures it names
// registered. It can be put in force, taken away and put in force again; the pictures stay
// registered for as long as it exists.
class PreparedStyle;
using PreparedStylePtr = std::shared_ptr<PreparedStyle>;

// Whether there is a screen to style: without one, skins are checked but never prepared.
bool HaveScreen();

// Parses `css` and registers `resources` (a GLib resource bundle holding the pictures the sheet
// names); null when GTK refuses either. Changes nothing on screen.
PreparedStylePtr PrepareSkinStyle(std::string_view css, std::span<const std::uint8_t> resources);

// Puts `style` in force in place of the skin in force. kNoDisplay leaves the skin in force as it
// was; putting the style already in force again changes nothing.
StyleOutcome PutSkinStyleInForce(const PreparedStylePtr& style);

// Takes the skin in force away, if there is one; the windows return to the desktop's theme.
void RemoveSkinStyle();

}  // namespace lx::engine
