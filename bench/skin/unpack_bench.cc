// The engine's unpacking alone (header checks, the content's memory, decoding), as ApplySkin's
// call into the engine does it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/skin/skin_bench.h"
#include "engine/she_format.h"
#include "skins/skin_table.h"

namespace lx::bench {

void BM_EngineUnpack(benchmark::State& state) {
  const EmbeddedBytes skin = BuiltInSkins()[static_cast<std::size_t>(state.range(0) - 1)];
  const std::span<const std::uint8_t> file(skin.data, skin.size);
  for (auto _ : state) {
    std::vector<std::uint8_t> content;
    if (engine::UnpackSheFile(file, content) != engine::SheError::kNone) {
      state.SkipWithError("the engine refused the skin file");
      break;
    }
    benchmark::DoNotOptimize(content.data());
  }
}

void RegisterEngineUnpack() {
  RegisterPerSkinCpuBenchmark("EngineUnpack", BM_EngineUnpack, kSkinCount);
}

}  // namespace lx::bench
