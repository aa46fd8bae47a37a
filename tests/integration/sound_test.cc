// Cues reach a real sound server: a PulseAudio of the test's own with a null sink, recorded from
// the sink's monitor. A second cue cuts the first. With no sound server, playing returns and the
// clip is let go; nothing waits for it.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop_test_support.h"
#include "platform/gtk/sound_player.h"

namespace lx::test {
namespace {

constexpr int kRate = 22050;
constexpr int kBlock = kRate / 50;  // 20 ms

// A cue file as the program carries them: PCM, mono, 22,050 Hz, 16-bit, a 44-byte header.
std::vector<std::uint8_t> ToneWav(double hertz, double seconds) {
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  LittleEndianFile file;
  file.Tag("RIFF");
  file.U32(36 + samples * 2);
  file.Tag("WAVE");
  file.Tag("fmt ");
  file.U32(16);
  file.U16(1);
  file.U16(1);
  file.U32(kRate);
  file.U32(kRate * 2);
  file.U16(2);
  file.U16(16);
  file.Tag("data");
  file.U32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = 12000.0 * std::sin(2.0 * M_PI * hertz * i / kRate);
    file.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  return file.bytes;
}

enum class Heard { Silence, Low, High, Other };

// What a 20 ms block sounds like: its loudness, and its pitch from the zero crossings.
Heard Classify(const std::int16_t* block) {
  double energy = 0;
  int crossings = 0;
  for (int i = 0; i < kBlock; ++i) {
    energy += double(block[i]) * block[i];
    if (i > 0 && (block[i - 1] < 0) != (block[i] < 0)) ++crossings;
  }
  if (std::sqrt(energy / kBlock) < 500) return Heard::Silence;
  const double hertz = crossings / 2.0 * 50.0;
  if (hertz > 300 && hertz < 600) return Heard::Low;
  if (hertz > 1500 && hertz < 2600) return Heard::High;
  return Heard::Other;
}

// A PulseAudio server in a directory of its own, with one null sink that every client plays to,
// and a recording of that sink's monitor.
class PulseServer {
 public:
  PulseServer() {
    dir_ = g_dir_make_tmp("lx-pulse-XXXXXX", nullptr);
    const std::string dir = dir_;
    socket_ = dir + "/native";
    std::ofstream(dir + "/server.pa")
        << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << socket_ << "\n"
        << "load-module module-null-sink sink_name=lx_test_sink rate=" << kRate
        << " channels=1\nset-default-sink lx_test_sink\n";
    GSubprocessLauncher* launcher = g_subprocess_launcher_new(
        GSubprocessFlags(G_SUBPROCESS_FLAGS_STDOUT_SILENCE | G_SUBPROCESS_FLAGS_STDERR_SILENCE));
    g_subprocess_launcher_setenv(launcher, "HOME", dir.c_str(), TRUE);
    g_subprocess_launcher_setenv(launcher, "PULSE_RUNTIME_PATH", dir.c_str(), TRUE);
    g_subprocess_launcher_setenv(launcher, "PULSE_STATE_PATH", dir.c_str(), TRUE);
    const std::string script = dir + "/server.pa";
    server_ = g_subprocess_launcher_spawn(launcher, nullptr, "pulseaudio", "-n",
                                          "--daemonize=no", "--exit-idle-time=-1",
                                          "--use-pid-file=no", "-F", script.c_str(), nullptr);
    g_object_unref(launcher);
    address_ = "unix:" + socket_;
  }

  ~PulseServer() {
    StopRecording();
    if (server_ != nullptr) {
      g_subprocess_send_signal(server_, SIGTERM);
      g_subprocess_wait(server_, nullptr, nullptr);
      g_object_unref(server_);
    }
    std::error_code ignored;  // what cannot be removed stays behind in the temporary directory
    std::filesystem::remove_all(dir_, ignored);
    g_free(dir_);
  }

  // Waits until clients can connect.
  bool WaitUntilReady() {
    const std::string probe = "pactl -s " + address_ + " info";
    return server_ != nullptr && RunUntil([&] {
             gint status = -1;
             g_spawn_command_line_sync(probe.c_str(), nullptr, nullptr, &status, nullptr);
             return status == 0;
           });
  }

  const std::string& address() const { return address_; }

  void StartRecording() {
    recorder_ = g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE, nullptr, "parec", "-s",
                                 address_.c_str(), "-d", "lx_test_sink.monitor", "--raw",
                                 "--format=s16le", "--rate=22050", "--channels=1",
                                 "--latency-msec=20", nullptr);
    ASSERT_NE(recorder_, nullptr);
    reader_ = std::thread([this, stream = g_subprocess_get_stdout_pipe(recorder_)] {
      std::vector<char> chunk(4096);
      for (;;) {
        const gssize got = g_input_stream_read(stream, chunk.data(), chunk.size(), nullptr,
                                               nullptr);
        if (got <= 0) return;
        std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t before = bytes_.size();
        bytes_.resize(before + static_cast<std::size_t>(got));
        std::memcpy(bytes_.data() + before, chunk.data(), static_cast<std::size_t>(got));
      }
    });
  }

  void StopRecording() {
    if (recorder_ == nullptr) return;
    g_subprocess_force_exit(recorder_);
    g_subprocess_wait(recorder_, nullptr, nullptr);
    reader_.join();
    g_object_unref(recorder_);
    recorder_ = nullptr;
  }

  // What has been recorded so far, one entry per 20 ms.
  std::vector<Heard> Blocks() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Heard> heard;
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes_.data());
    const std::size_t count = bytes_.size() / 2;
    for (std::size_t at = 0; at + kBlock <= count; at += kBlock) {
      heard.push_back(Classify(samples + at));
    }
    return heard;
  }

 private:
  gchar* dir_ = nullptr;
  std::string socket_, address_;
  GSubprocess* server_ = nullptr;
  GSubprocess* recorder_ = nullptr;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<char> bytes_;
};

std::size_t Count(const std::vector<Heard>& blocks, Heard what) {
  return static_cast<std::size_t>(std::count(blocks.begin(), blocks.end(), what));
}

// The longest stretch of consecutive blocks that sound like `what`. A block where a tone starts or
// stops holds only part of a period pattern and may pass for another pitch; a tone that really
// sounds fills block after block.
std::size_t LongestRun(const std::vector<Heard>& blocks, Heard what) {
  std::size_t longest = 0, run = 0;
  for (Heard heard : blocks) {
    run = heard == what ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

class SoundServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.WaitUntilReady()) << "pulseaudio did not start";
    setenv("PULSE_SERVER", server_.address().c_str(), 1);
    server_.StartRecording();
  }

  PulseServer server_;
  gtk::SoundPlayer player_;
  std::vector<std::uint8_t> low_ = ToneWav(440, 2.0);
  std::vector<std::uint8_t> high_ = ToneWav(2000, 0.3);
};

TEST_F(SoundServerTest, ACueSoundsOnTheServerAndIsLetGoWhenItEnds) {
  player_.Play(BytesOf(high_));
  EXPECT_TRUE(player_.IsSounding());
  EXPECT_TRUE(RunUntil([&] { return Count(server_.Blocks(), Heard::High) >= 10; }))
      << "the cue did not reach the sink";
  EXPECT_TRUE(RunUntil([&] { return !player_.IsSounding(); })) << "the clip was never let go";
}

TEST_F(SoundServerTest, ASecondCueCutsTheFirst) {
  player_.Play(BytesOf(low_));
  ASSERT_TRUE(RunUntil([&] { return Count(server_.Blocks(), Heard::Low) >= 5; }));
  player_.Play(BytesOf(high_));
  ASSERT_TRUE(RunUntil([&] { return Count(server_.Blocks(), Heard::High) >= 5; }));
  ASSERT_TRUE(RunUntil([&] { return !player_.IsSounding(); }));
  // Record on until the first cue would long have ended had it gone on.
  const std::size_t enough = server_.Blocks().size() + 2 * 50;
  ASSERT_TRUE(RunUntil([&] { return server_.Blocks().size() >= enough; }));

  const std::vector<Heard> blocks = server_.Blocks();
  const auto firstHigh = std::find(blocks.begin(), blocks.end(), Heard::High);
  ASSERT_NE(firstHigh, blocks.end());
  // Nothing of the first cue after the second began (a block or two of overlap at the seam).
  const std::vector<Heard> after(std::min(firstHigh + 2, blocks.end()), blocks.end());
  EXPECT_LT(LongestRun(after, Heard::Low), 2u);
  EXPECT_LT(Count(blocks, Heard::Low), 100u) << "the first cue played to its end";
}

// Run with PULSE_SERVER naming a server that is not there.
TEST(NoSoundServerTest, PlayingReturnsAndTheClipIsLetGo) {
  ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr);
  gtk::SoundPlayer player;
  const std::vector<std::uint8_t> cue = ToneWav(440, 0.5);
  player.Play(BytesOf(cue));
  EXPECT_TRUE(RunUntil([&] { return !player.IsSounding(); }));
  player.Play(BytesOf(cue));  // and again: the player is not stuck
  player.Stop();
  EXPECT_FALSE(player.IsSounding());
}

}  // namespace
}  // namespace lx::test
