#pragma once
// What the display tests share: a shell around the GTK backend, waiting on the main loop for
// something to happen, reading the screen, moving and clicking the real (XTest) pointer, and
// pictures made up on the spot.
#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/gtk/gtk_platform.h"

namespace lx::test {

// The skins are not what these tests look at: applying one records its number and does nothing.
class RecordingSkins final : public SkinApplier {
 public:
  void ApplySkin(SkinNumber number) override { applied.push_back(number); }
  std::vector<SkinNumber> applied;
};

// A GTK backend with its shell attached, as the program has it.
struct BackendUnderTest {
  BackendUnderTest() : platform(EmbeddedBytes{}), shell{platform, skins} {
    platform.AttachShell(shell);
  }
  gtk::GtkPlatform platform;
  RecordingSkins skins;
  Shell shell;
};

// Runs the main loop until the condition holds; false if it still does not after the limit
// (a limit that only a broken build reaches).
bool RunUntil(const std::function<bool()>& condition,
              std::chrono::milliseconds limit = std::chrono::seconds(30));

// Runs the main loop until the toplevel has been mapped and painted, and the X server has the
// pixels.
bool WaitUntilPainted(GtkWidget* toplevel);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::string Describe(Rgb colour);
bool Near(Rgb a, Rgb b, int tolerance = 8);

// The pixels of a screen rectangle, as the X server shows them.
class ScreenShot {
 public:
  ScreenShot(int x, int y, int width, int height);
  Rgb At(int x, int y) const;  // in the rectangle's coordinates
  // How many pixels are of the colour, give or take the tolerance in each channel.
  int Count(Rgb colour, int tolerance = 16) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::vector<Rgb> pixels_;
  int width_ = 0, height_ = 0;
};

// Where a point of the widget (widget coordinates) is on the screen.
GdkPoint ScreenPoint(GtkWidget* widget, int x = 0, int y = 0);

// Moves the pointer, and clicks, through XTest: the X server makes the events, as for a user.
void MovePointerTo(GdkPoint screenPoint);
void ClickButton(int button);

// A 24-bit BMP file of one colour.
std::vector<std::uint8_t> SolidBmp(int width, int height, Rgb colour);

// Builds a file of little-endian fields, as BMP and WAV headers are.
struct LittleEndianFile {
  std::vector<std::uint8_t> bytes;
  void U16(std::uint32_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Tag(const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }
};
// A JPEG file: the left half one colour, the right half another.
std::vector<std::uint8_t> TwoColourJpeg(int width, int height, Rgb left, Rgb right);

inline EmbeddedBytes BytesOf(const std::vector<std::uint8_t>& file) {
  return EmbeddedBytes{file.data(), file.size()};
}

}  // namespace lx::test
