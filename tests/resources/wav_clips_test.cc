// The four sound cues and MainWindow's own sound: PCM WAV, mono, 22,050 Hz, 16-bit, in the plain
// 44-byte layout, of the stated byte counts and lengths, audible, and faded at both ends so that
// starting or cutting a clip never clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/resources/carried_file.h"

namespace lx::carried_test {
namespace {

struct ClipCase {
  const char* name;
  std::size_t bytes;
  double milliseconds;
};

// Failure messages name the file rather than dumping the case's bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

constexpr ClipCase kClips[] = {
    {"menu_click", 31478, 712.8},    // MenuClickCue
    {"skin_change", 28702, 649.8},   // SkinChangeCue
    {"exit_prompt", 5886, 132.5},    // ExitPromptCue
    {"exit_confirm", 24746, 560.1},  // ExitConfirmCue
    {"main_window", 24428, 552.9},   // MainWindow's own sound (24,384 sample bytes, 0.55 s)
};

constexpr std::size_t kHeaderBytes = 44;
constexpr int kFullScale = 32768;

class WavClipTest : public testing::TestWithParam<ClipCase> {
 protected:
  Bytes Clip() const { return ReadCarriedFile(std::string("sounds/") + GetParam().name + ".wav"); }

  std::vector<int> Samples() const {
    const Bytes clip = Clip();
    std::vector<int> samples;
    for (std::size_t at = kHeaderBytes; at + 1 < clip.size(); at += 2) {
      samples.push_back(LeS16(clip, at));
    }
    return samples;
  }
};

int Peak(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last) {
  int peak = 0;
  for (auto it = first; it != last; ++it) peak = std::max(peak, std::abs(*it));
  return peak;
}

TEST_P(WavClipTest, HasThePlainFortyFourByteLayoutAndNoOtherChunk) {
  const Bytes clip = Clip();
  ASSERT_EQ(clip.size(), GetParam().bytes);
  EXPECT_EQ(Text(clip, 0, 4), "RIFF");
  EXPECT_EQ(Le32(clip, 4), clip.size() - 8);
  EXPECT_EQ(Text(clip, 8, 4), "WAVE");
  EXPECT_EQ(Text(clip, 12, 4), "fmt ");
  EXPECT_EQ(Le32(clip, 16), 16u);
  EXPECT_EQ(Le16(clip, 20), 1u) << "format tag: PCM";
  EXPECT_EQ(Le16(clip, 22), 1u) << "channels";
  EXPECT_EQ(Le32(clip, 24), 22050u) << "samples per second";
  EXPECT_EQ(Le32(clip, 28), 44100u) << "bytes per second";
  EXPECT_EQ(Le16(clip, 32), 2u) << "block alignment";
  EXPECT_EQ(Le16(clip, 34), 16u) << "bits per sample";
  EXPECT_EQ(Text(clip, 36, 4), "data");
  // The data chunk runs exactly to the end of the file, so no chunk can follow it.
  EXPECT_EQ(Le32(clip, 40), clip.size() - kHeaderBytes);
}

TEST_P(WavClipTest, LastsAsLongAsStated) {
  const Bytes clip = Clip();
  ASSERT_GE(clip.size(), kHeaderBytes);
  const double milliseconds = Le32(clip, 40) / 44.1;
  EXPECT_NEAR(milliseconds, GetParam().milliseconds, 0.1);
}

TEST_P(WavClipTest, IsAudibleAndPeaksNearMinusSixDecibels) {
  const std::vector<int> samples = Samples();
  ASSERT_FALSE(samples.empty());
  const int peak = Peak(samples.begin(), samples.end());
  EXPECT_GT(peak, kFullScale / 4) << "quieter than -12 dBFS";
  EXPECT_LT(peak, kFullScale * 7 / 10) << "louder than -3 dBFS";
}

TEST_P(WavClipTest, FadesInAndOut) {
  const std::vector<int> samples = Samples();
  constexpr std::ptrdiff_t kEdge = 22;  // 1 ms
  ASSERT_GT(samples.size(), 4u * kEdge);
  const int peak = Peak(samples.begin(), samples.end());
  EXPECT_LE(std::abs(samples.front()), kFullScale / 1000);
  EXPECT_LE(std::abs(samples.back()), kFullScale / 1000);
  EXPECT_LE(Peak(samples.begin(), samples.begin() + kEdge), peak / 10) << "first millisecond";
  EXPECT_LE(Peak(samples.end() - kEdge, samples.end()), peak / 10) << "last millisecond";
}

INSTANTIATE_TEST_SUITE_P(CarriedClips, WavClipTest, testing::ValuesIn(kClips),
                         [](const testing::TestParamInfo<ClipCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lx::carried_test
