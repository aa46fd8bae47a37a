// The skin benchmarks. Without a display only the CPU-bound ones run (the LZMA floor and the
// engine's unpacking); with one, the switches on the program's main window run too.
//
// Options: Google Benchmark's own, and --page-seconds=S (how long to wait for the window's page
// before timing, default 15).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "bench/skin/skin_bench.h"
#include "bench/skin/skin_window.h"

int main(int argc, char** argv) {
  double page_seconds = 15.0;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.starts_with("--page-seconds=")) {
      page_seconds = std::atof(argv[i] + std::strlen("--page-seconds="));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  lx::bench::RegisterLzmaFloor();
  lx::bench::RegisterEngineUnpack();

  std::unique_ptr<lx::bench::SkinWindow> window;
  g_set_prgname("lanxi-music");
  if (gtk_init_check(nullptr, nullptr)) {
    window = std::make_unique<lx::bench::SkinWindow>();
    if (!window->Open(page_seconds) || !window->bound()) {
      std::fprintf(stderr, "skin benchmarks: the main window or the skin engine is not there\n");
      return 1;
    }
    lx::bench::RegisterSkinSwitch(*window);
  } else {
    std::fprintf(stderr, "skin benchmarks: no display, skin switches not timed\n");
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
