// The skin benchmarks. Without a display only the CPU-bound ones run (the LZMA floor and the
// engine's unpacking); with one, the switches on the program's main window run too.
//
// Options: Google Benchmark's own; --page-seconds=S (how long to wait for the window's page
// before timing, default 15); --switch-cpu=N (once the page has loaded, the main thread, which
// makes every switch, runs on CPU N only; the harness keeps the X server and this program's
// other threads and processes off it).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <pthread.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "bench/skin/skin_bench.h"
#include "bench/skin/skin_window.h"

int main(int argc, char** argv) {
  double page_seconds = 15.0;
  int switch_cpu = -1;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.starts_with("--page-seconds=")) {
      page_seconds = std::atof(argv[i] + std::strlen("--page-seconds="));
    } else if (arg.starts_with("--switch-cpu=")) {
      switch_cpu = std::atoi(argv[i] + std::strlen("--switch-cpu="));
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
    if (switch_cpu >= 0) {
      cpu_set_t cpus;
      CPU_ZERO(&cpus);
      CPU_SET(switch_cpu, &cpus);
      if (pthread_setaffinity_np(pthread_self(), sizeof cpus, &cpus) != 0) {
        std::fprintf(stderr, "skin benchmarks: cannot run on CPU %d\n", switch_cpu);
        return 1;
      }
    }
    lx::bench::RegisterSkinSwitch(*window);
  } else {
    std::fprintf(stderr, "skin benchmarks: no display, skin switches not timed\n");
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
