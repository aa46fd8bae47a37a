// The JPEG pictures of the about, support and exit confirmation windows: baseline (SOF0), three
// colour components, the stated pixel size and byte count, and a complete file ending with EOI.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/resources/carried_file.h"

namespace lx::carried_test {
namespace {

struct JpegCase {
  const char* name;
  int width;
  int height;
  std::size_t bytes;
};

// Failure messages name the file rather than dumping the case's bytes.
void PrintTo(const JpegCase& c, std::ostream* os) { *os << c.name << ".jpg"; }

constexpr JpegCase kJpegs[] = {
    {"about_banner", 400, 250, 124142},
    {"about_backdrop", 500, 312, 13430},
    {"support_banner_first", 480, 165, 76547},
    {"support_banner_second", 480, 165, 76996},
    {"exit_ground", 480, 165, 9655},
    {"exit_question", 285, 36, 20624},
};

constexpr std::uint8_t kSof0 = 0xC0;
constexpr std::uint8_t kSos = 0xDA;

// Start-of-frame markers: C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

struct FrameHeader {
  int frames = 0;           // start-of-frame segments seen before the scan
  std::uint8_t marker = 0;  // the last one's marker
  std::size_t at = 0;       // where its fields start (after the length)
  bool reached_scan = false;
};

// Walks the segments from SOI to the first SOS.
FrameHeader ReadFrameHeader(const Bytes& jpeg) {
  FrameHeader frame;
  std::size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    if (jpeg.at(at) != 0xFF) break;
    const std::uint8_t marker = jpeg.at(at + 1);
    if (marker == kSos) {
      frame.reached_scan = true;
      break;
    }
    if (IsStartOfFrame(marker)) {
      ++frame.frames;
      frame.marker = marker;
      frame.at = at + 4;
    }
    at += 2 + Be16(jpeg, at + 2);
  }
  return frame;
}

class JpegPictureTest : public testing::TestWithParam<JpegCase> {
 protected:
  Bytes Picture() const {
    return ReadCarriedFile(std::string("pictures/") + GetParam().name + ".jpg");
  }
};

TEST_P(JpegPictureTest, HasTheStatedByteCount) {
  EXPECT_EQ(Picture().size(), GetParam().bytes);
}

TEST_P(JpegPictureTest, StartsWithSoiAndJfifAndEndsWithEoi) {
  const Bytes jpeg = Picture();
  ASSERT_GE(jpeg.size(), 20u);
  EXPECT_EQ(Be16(jpeg, 0), 0xFFD8u) << "SOI";
  EXPECT_EQ(Be16(jpeg, 2), 0xFFE0u) << "APP0";
  EXPECT_EQ(Text(jpeg, 6, 5), std::string("JFIF\0", 5));
  EXPECT_EQ(Be16(jpeg, jpeg.size() - 2), 0xFFD9u) << "EOI";
}

TEST_P(JpegPictureTest, IsOneBaselineFrameOfThreeComponentsAtTheStatedSize) {
  const Bytes jpeg = Picture();
  const FrameHeader frame = ReadFrameHeader(jpeg);
  ASSERT_TRUE(frame.reached_scan) << "the segments before the scan are not well formed";
  ASSERT_EQ(frame.frames, 1);
  EXPECT_EQ(frame.marker, kSof0) << "baseline, not progressive or extended";
  EXPECT_EQ(jpeg.at(frame.at), 8u) << "sample precision";
  EXPECT_EQ(Be16(jpeg, frame.at + 1), GetParam().height);
  EXPECT_EQ(Be16(jpeg, frame.at + 3), GetParam().width);
  EXPECT_EQ(jpeg.at(frame.at + 5), 3u) << "colour components";
}

INSTANTIATE_TEST_SUITE_P(CarriedPictures, JpegPictureTest, testing::ValuesIn(kJpegs),
                         [](const testing::TestParamInfo<JpegCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lx::carried_test
