// The tray icon (32 x 32) and the application icon (48 x 48): ICO files of one 32-bpp image with
// alpha, in the classic layout (6-byte header, one 16-byte directory entry, a BITMAPINFOHEADER of
// double height, bottom-up BGRA rows, then the AND mask).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/resources/carried_file.h"

namespace lx::carried_test {
namespace {

// Checks both icon files byte by byte against one layout: the ICO header and directory entry, the
// embedded BITMAPINFOHEADER, and then each pixel's alpha against its bit in the AND mask. Each
// case fixes the side and the exact file size, and every test asserts the size first, so the
// offsets derived from the side are within the file. Alpha and MaskBit both turn a top-down row
// into the stored bottom-up one.
struct IconCase {
  const char* name;
  std::uint32_t side;
  std::size_t bytes;
};

// Failure messages name the file rather than dumping the case's bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name << ".ico"; }

// Each size follows from the side: 22 + 40 + 4 * 32 * 32 + 32 * 4 = 4,286 for the tray icon, and
// 62 + 9,216 + 48 * 8 = 9,662 for the application icon.
constexpr IconCase kIcons[] = {
    {"tray", 32, 4286},
    {"application", 48, 9662},
};

// The image follows the 6-byte header and one 16-byte directory entry, at 22; its pixels follow
// the 40-byte header, at 62.
constexpr std::size_t kImageAt = 6 + 16;
constexpr std::size_t kPixelsAt = kImageAt + 40;

class IconFileTest : public testing::TestWithParam<IconCase> {
 protected:
  Bytes Icon() const { return ReadCarriedFile(std::string("icons/") + GetParam().name + ".ico"); }
  // One bit per pixel, with rows padded to 4 bytes: 32 pixels take 4 bytes and 48 take 8.
  std::size_t MaskRowBytes() const { return (GetParam().side + 31) / 32 * 4; }
  // The mask follows the 4-byte BGRA pixels; for side 48 it starts at 62 + 9,216 = 9,278.
  std::size_t MaskAt() const { return kPixelsAt + 4u * GetParam().side * GetParam().side; }

  // Alpha of pixel (x, y), y counted from the top; rows are stored bottom-up.
  std::uint8_t Alpha(const Bytes& icon, std::uint32_t x, std::uint32_t y) const {
    const std::uint32_t row = GetParam().side - 1 - y;
    // Alpha is the fourth byte of each BGRA pixel.
    return icon.at(kPixelsAt + 4u * (row * GetParam().side + x) + 3);
  }
  bool MaskBit(const Bytes& icon, std::uint32_t x, std::uint32_t y) const {
    const std::uint32_t row = GetParam().side - 1 - y;
    // The leftmost pixel is a byte's high bit: x = 9 reads byte 1 with mask 0x40.
    return (icon.at(MaskAt() + row * MaskRowBytes() + x / 8) & (0x80 >> (x % 8))) != 0;
  }
};

TEST_P(IconFileTest, HoldsOneImageInOneDirectoryEntry) {
  const Bytes icon = Icon();
  ASSERT_EQ(icon.size(), GetParam().bytes);
  EXPECT_EQ(Le16(icon, 0), 0u) << "reserved";
  EXPECT_EQ(Le16(icon, 2), 1u) << "type: icon";
  EXPECT_EQ(Le16(icon, 4), 1u) << "image count";
  // Width and height are single bytes in the entry, which is enough for 32 and 48.
  EXPECT_EQ(icon.at(6), GetParam().side) << "width";
  EXPECT_EQ(icon.at(7), GetParam().side) << "height";
  EXPECT_EQ(icon.at(8), 0u) << "palette colours";
  EXPECT_EQ(icon.at(9), 0u) << "reserved";
  EXPECT_EQ(Le16(icon, 10), 1u) << "planes";
  EXPECT_EQ(Le16(icon, 12), 32u) << "bits per pixel";
  // Everything from the image offset to the end of the file belongs to the one image.
  EXPECT_EQ(Le32(icon, 14), icon.size() - kImageAt) << "image bytes";
  EXPECT_EQ(Le32(icon, 18), kImageAt) << "image offset";
}

TEST_P(IconFileTest, ImageIsAThirtyTwoBitBitmapWithItsMask) {
  const Bytes icon = Icon();
  ASSERT_EQ(icon.size(), GetParam().bytes);
  const std::uint32_t side = GetParam().side;
  EXPECT_EQ(Le32(icon, kImageAt), 40u) << "BITMAPINFOHEADER size";
  EXPECT_EQ(LeS32(icon, kImageAt + 4), static_cast<std::int32_t>(side));
  EXPECT_EQ(LeS32(icon, kImageAt + 8), static_cast<std::int32_t>(2 * side))
      << "height counts the colour rows and the mask rows";
  EXPECT_EQ(Le16(icon, kImageAt + 12), 1u) << "planes";
  EXPECT_EQ(Le16(icon, kImageAt + 14), 32u) << "bits per pixel";
  EXPECT_EQ(Le32(icon, kImageAt + 16), 0u) << "compression: BI_RGB";
  // Nothing may follow the mask: the file ends right after its last mask row.
  EXPECT_EQ(MaskAt() + side * MaskRowBytes(), icon.size());
}

TEST_P(IconFileTest, LogoHasTransparentCornersAnOpaqueMiddleAndSoftEdges) {
  const Bytes icon = Icon();
  ASSERT_EQ(icon.size(), GetParam().bytes);
  const std::uint32_t side = GetParam().side;
  EXPECT_EQ(Alpha(icon, 0, 0), 0u);
  EXPECT_EQ(Alpha(icon, side - 1, side - 1), 0u);
  // The middle pixel, (16, 16) or (24, 24), must be fully opaque.
  EXPECT_EQ(Alpha(icon, side / 2, side / 2), 255u);
  int partly_transparent = 0;
  for (std::uint32_t y = 0; y < side; ++y) {
    for (std::uint32_t x = 0; x < side; ++x) {
      const std::uint8_t alpha = Alpha(icon, x, y);
      if (alpha > 0 && alpha < 255) ++partly_transparent;
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      // Only fully clear pixels may have their mask bit set; opaque and partly clear ones must
      // not.
      EXPECT_EQ(MaskBit(icon, x, y), alpha == 0) << "the mask marks exactly the clear pixels";
    }
  }
  // At least as many partly clear pixels as the side is long: 32 or 48.
  EXPECT_GE(partly_transparent, static_cast<int>(side)) << "the rounded edge is anti-aliased";
}

INSTANTIATE_TEST_SUITE_P(CarriedIcons, IconFileTest, testing::ValuesIn(kIcons),
                         [](const testing::TestParamInfo<IconCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lx::carried_test
