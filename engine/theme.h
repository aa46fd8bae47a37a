#pragma once
// The look a skin gives the program's windows, as read from a skin file's content. Toolkit-free:
// turning it into GTK style is theme_css's job.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lx::engine {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours a skin sets, in the order the COLR chunk stores them (engine/README.md).
enum class ColourRole : std::size_t {
  kWindowBackground,
  kWindowText,
  kTitleBarTop,
  kTitleBarBottom,
  kTitleBarText,
  kButtonNormal,
  kButtonHover,
  kButtonPressed,
  kButtonText,
  kLabelText,
  kLinkText,
  kMenuBackground,
  kMenuText,
  kMenuHoverBackground,
  kMenuHoverText,
  kMenuSeparator,
  kBorder,
  kCount,
};
inline constexpr std::size_t kColourRoleCount = static_cast<std::size_t>(ColourRole::kCount);

// The pictures a skin carries, numbered as in the IMAG chunk. All but the window texture are
// required.
enum class ImageSlot : std::uint8_t {
  kTitleBar = 1,
  kButtonNormal = 2,
  kButtonHover = 3,
  kButtonPressed = 4,
  kWindowTexture = 5,
};
inline constexpr std::size_t kImageSlotCount = 5;

// Font sizes a skin may set, in points.
inline constexpr int kMinFontSizePt = 6;
inline constexpr int kMaxFontSizePt = 24;

struct Theme {
  std::string name;  // UTF-8, for people reading the skin; never put into the style
  std::array<Rgb, kColourRoleCount> colours{};
  std::string font_family;
  int font_size_pt = 0;
  // PNG files, indexed by slot - 1; an empty one is absent.
  std::array<std::vector<std::uint8_t>, kImageSlotCount> images;

  Rgb colour(ColourRole role) const { return colours[static_cast<std::size_t>(role)]; }
  Rgb& colour(ColourRole role) { return colours[static_cast<std::size_t>(role)]; }
  const std::vector<std::uint8_t>& image(ImageSlot slot) const {
    return images[static_cast<std::size_t>(slot) - 1];
  }
  std::vector<std::uint8_t>& image(ImageSlot slot) {
    return images[static_cast<std::size_t>(slot) - 1];
  }
};

}  // namespace lx::engine
