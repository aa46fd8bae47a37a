#pragma once
// What the skin benchmarks share: how often each is repeated and the worst-case statistic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace lx::bench {

// Repetitions of the CPU-only benchmarks (each one a mean over many calls).
inline constexpr int kCpuRepetitions = 5;
// Switches timed per skin on the window (each repetition is one switch, so that the median and
// the worst are those of single switches).
inline constexpr int kSwitchRepetitions = 25;

inline double WorstOf(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Registers a CPU-only benchmark run once for each of the carried skins (its argument).
inline void RegisterPerSkinCpuBenchmark(const char* name, void (*run)(benchmark::State&), int skins) {
  benchmark::RegisterBenchmark(name, run)
      ->ArgName("skin")
      ->DenseRange(1, skins)
      ->Repetitions(kCpuRepetitions)
      ->ComputeStatistics("max", WorstOf)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

void RegisterLzmaFloor();
void RegisterEngineUnpack();
class SkinWindow;
// Times switches on the window, which must be open (skin_window.h).
void RegisterSkinSwitch(SkinWindow& window);

}  // namespace lx::bench
