// A skin switch as the user sees it: ApplySkin(n) through the program's skin manager and engine,
// then the main window restyled, laid out and painted, and the X server done drawing it.
//
// Each timed switch starts from another skin (5, or 1 for skin 5), applied and painted untimed
// before it; then a pause longer than a frame, so that the frame clock starts the next frame at
// once instead of waiting for its slot. Counter call_us: the ApplySkin call alone (the engine's
// unpacking, parsing, style sheet and GTK's parsing of it), without the frame. Counter cpu_us: the
// time this thread ran during the whole switch; where the switch took much longer, it waited
// (for the X server, or for the CPU on a busy machine). Counter at_ms: when the switch began, to
// find it in a profile (tools/sampled_time.py tells how long the thread was seen running).
//
// FirstSkinSwitch runs first, once per skin: the first switch to a skin in the process, which
// also pays for what GTK and fontconfig load on first use (a font family not yet shown, say).
// SkinSwitch then repeats the switch 25 times. Its first run meets a skin shown 30 skins ago,
// long gone from the engine's memory of its last four skins: unpacked and parsed again, as a
// skin picked for the first time is (skin 5, which every switch starts from, is never gone).
// The other 24 go back to a skin shown a moment ago.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <thread>

#include "bench/skin/skin_bench.h"
#include "bench/skin/skin_window.h"
#include "skins/skin_table.h"

namespace lx::bench {

namespace {

SkinWindow* g_window = nullptr;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One timed switch to `skin` from another one; false if the window painted no frame.
bool TimeOneSwitch(benchmark::State& state, SkinNumber skin) {
  const SkinNumber other = skin == 5 ? 1 : 5;
  g_window->skins().ApplySkin(other);
  if (!g_window->WaitForFrame()) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(25));

  const double cpu_start = ThreadCpuSeconds();
  const Clock::time_point start = Clock::now();
  g_window->skins().ApplySkin(skin);
  const Clock::time_point called = Clock::now();
  const bool painted = g_window->WaitForFrame();
  const Clock::time_point end = Clock::now();
  const double cpu = ThreadCpuSeconds() - cpu_start;
  if (!painted) return false;
  state.SetIterationTime(Seconds(end - start));
  state.counters["call_us"] = Seconds(called - start) * 1e6;
  state.counters["cpu_us"] = cpu * 1e6;
  // CLOCK_MONOTONIC, as perf record -k mono stamps its samples.
  state.counters["at_ms"] =
      std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
  return true;
}

void BM_SkinSwitch(benchmark::State& state) {
  for (auto _ : state) {
    if (!TimeOneSwitch(state, static_cast<SkinNumber>(state.range(0)))) {
      state.SkipWithError("the window painted no frame");
      break;
    }
  }
}

}  // namespace

void RegisterSkinSwitch(SkinWindow& window) {
  g_window = &window;
  benchmark::RegisterBenchmark("FirstSkinSwitch", BM_SkinSwitch)
      ->ArgName("skin")
      ->DenseRange(1, kSkinCount)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SkinSwitch", BM_SkinSwitch)
      ->ArgName("skin")
      ->DenseRange(1, kSkinCount)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kSwitchRepetitions)
      ->ComputeStatistics("max", WorstOf)
      ->DisplayAggregatesOnly(true)  // every switch goes to the JSON report
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace lx::bench
