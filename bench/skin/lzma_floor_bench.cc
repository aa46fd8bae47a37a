// The floor: liblzma alone decoding each carried skin's stream into a ready buffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/skin/lzma_floor.h"
#include "bench/skin/skin_bench.h"
#include "skins/skin_table.h"

namespace lx::bench {

void BM_LzmaFloor(benchmark::State& state) {
  // range(0) runs from 1 to kSkinCount, so skin 1 reads BuiltInSkins()[0].
  const EmbeddedBytes skin = BuiltInSkins()[static_cast<std::size_t>(state.range(0) - 1)];
  const std::span<const std::uint8_t> file(skin.data, skin.size);
  // Sized once, outside the timed loop, so each iteration times the decode alone; a file under 15
  // bytes gives 0 and the first decode fails.
  std::vector<std::uint8_t> out(StatedLength(file));
  for (auto _ : state) {
    if (!DecodeSheStream(file, out)) {
      state.SkipWithError("liblzma refused the stream");
      break;
    }
    // Keeps the decoded bytes from being optimized away.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["packed_bytes"] = static_cast<double>(file.size());
  state.counters["unpacked_bytes"] = static_cast<double>(out.size());
}

void RegisterLzmaFloor() {
  RegisterPerSkinCpuBenchmark("LzmaFloor", BM_LzmaFloor, kSkinCount);
}

}  // namespace lx::bench
