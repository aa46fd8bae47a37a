// The images of the exit confirmation's two picture buttons: uncompressed 24-bit BMPs of 47 x 25
// showing a word in yellow-to-orange letters on purple; image 2 of each button is the brighter.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/resources/carried_file.h"

namespace lx::carried_test {
namespace {

// Checks the four button images byte by byte. Header fields are read with the carried-file
// helpers, and pixels through Pixel, which maps a top-down coordinate onto the rows as stored
// bottom-up. One parameterised suite checks the format and colours of each image; a second
// compares each button's two images by mean brightness. The constants fix the single layout every
// image must have, so a file of any other size fails its size assertion before any pixel is read.
constexpr int kWidth = 47;
constexpr int kHeight = 25;
constexpr std::size_t kHeaderBytes = 54;
constexpr std::size_t kRowBytes = 144;  // 47 * 3 = 141, padded to a multiple of 4
constexpr std::size_t kBytes = kHeaderBytes + kHeight * kRowBytes;  // 3,654

struct Rgb {
  int r, g, b;
};

Rgb Pixel(const Bytes& bmp, int x, int y) {  // y from the top; rows are stored bottom-up
  // Pixel (0, 0) sits in the last stored row: 54 + 24 * 144 = 3,510.
  const std::size_t at = kHeaderBytes + (kHeight - 1 - y) * kRowBytes + 3 * x;
  // Stored blue, green, red, so red is the third byte.
  return {bmp.at(at + 2), bmp.at(at + 1), bmp.at(at)};
}

// Average of all three channels over all 47 * 25 = 1,175 pixels, on the 0 to 255 scale.
double MeanBrightness(const Bytes& bmp) {
  double sum = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = Pixel(bmp, x, y);
      sum += p.r + p.g + p.b;
    }
  }
  return sum / (3.0 * kWidth * kHeight);
}

Bytes Image(const std::string& name) { return ReadCarriedFile("pictures/" + name + ".bmp"); }

class ButtonImageTest : public testing::TestWithParam<const char*> {};

TEST_P(ButtonImageTest, IsAnUncompressedTwentyFourBitBitmapOfFortySevenByTwentyFive) {
  const Bytes bmp = Image(GetParam());
  // Size first: every later offset assumes this exact layout, and at() would throw on a short
  // file.
  ASSERT_EQ(bmp.size(), kBytes);
  EXPECT_EQ(Text(bmp, 0, 2), "BM");
  EXPECT_EQ(Le32(bmp, 2), kBytes) << "file size field";
  EXPECT_EQ(Le32(bmp, 10), kHeaderBytes) << "pixel offset";
  EXPECT_EQ(Le32(bmp, 14), 40u) << "BITMAPINFOHEADER size";
  EXPECT_EQ(LeS32(bmp, 18), kWidth);
  EXPECT_EQ(LeS32(bmp, 22), kHeight) << "positive: rows stored bottom-up";
  EXPECT_EQ(Le16(bmp, 26), 1u) << "planes";
  EXPECT_EQ(Le16(bmp, 28), 24u) << "bits per pixel";
  EXPECT_EQ(Le32(bmp, 30), 0u) << "compression: BI_RGB";
  const std::uint32_t image_size = Le32(bmp, 34);
  // BI_RGB files may leave the image size at 0; otherwise it must be 25 rows of 144 bytes, 3,600.
  EXPECT_TRUE(image_size == 0 || image_size == kHeight * kRowBytes) << image_size;
}

TEST_P(ButtonImageTest, ShowsYellowToOrangeLettersOnPurple) {
  const Bytes bmp = Image(GetParam());
  ASSERT_EQ(bmp.size(), kBytes);
  // Corners sample the ground: purple here means blue more than 30 above green, and red above
  // green.
  for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}}) {
    const Rgb p = Pixel(bmp, x, y);
    SCOPED_TRACE(testing::Message() << "corner " << x << "," << y);
    EXPECT_GT(p.b, p.g + 30);
    EXPECT_GT(p.r, p.g);
  }
  int yellow = 0;
  int orange = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = Pixel(bmp, x, y);
      // Only strong warm pixels count: red at least 230 and blue at most 120. Green then splits
      // them into yellow (200 and up) and orange (110 to 179); 180 to 199 falls in neither.
      if (p.r < 230 || p.b > 120) continue;
      if (p.g >= 200) ++yellow;
      if (p.g >= 110 && p.g < 180) ++orange;
    }
  }
  EXPECT_GE(yellow, 10) << "the tops of the letters";
  EXPECT_GE(orange, 10) << "the feet of the letters";
}

INSTANTIATE_TEST_SUITE_P(ExitButtons, ButtonImageTest,
                         testing::Values("confirm_1", "confirm_2", "cancel_1", "cancel_2"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

struct ButtonPair {
  const char* button;
  const char* plain;
  const char* bright;
};

// Failure messages name the two files instead of dumping the struct's bytes.
void PrintTo(const ButtonPair& c, std::ostream* os) { *os << c.plain << " and " << c.bright; }

class ButtonPairTest : public testing::TestWithParam<ButtonPair> {};

TEST_P(ButtonPairTest, SecondImageIsTheBrighter) {
  const Bytes plain = Image(GetParam().plain);
  const Bytes bright = Image(GetParam().bright);
  ASSERT_EQ(plain.size(), kBytes);
  ASSERT_EQ(bright.size(), kBytes);
  // The margin of 5 on the 0 to 255 mean keeps a near-identical pair from passing.
  EXPECT_GT(MeanBrightness(bright), MeanBrightness(plain) + 5.0);
}

INSTANTIATE_TEST_SUITE_P(ExitButtons, ButtonPairTest,
                         testing::Values(ButtonPair{"confirm", "confirm_1", "confirm_2"},
                                         ButtonPair{"cancel", "cancel_1", "cancel_2"}),
                         [](const testing::TestParamInfo<ButtonPair>& info) {
                           // Each instance is named after its button, giving confirm and cancel.
                           return std::string(info.param.button);
                         });

}  // namespace
}  // namespace lx::carried_test
