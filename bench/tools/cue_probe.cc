// Plays the program's sound cues through the GTK backend's PlayWaveFromMemory when asked on
// standard input, one command a line, and answers each on standard output:
//
//   play N   ->  played N <CLOCK_MONOTONIC seconds just before the call> <seconds the call took>
//   status   ->  status <1 while a clip is sounding, 0 once its pipeline is gone>
//
// N is 0 MenuClickCue, 1 SkinChangeCue, 2 ExitPromptCue, 3 ExitConfirmCue. Ends at the end of
// its input. The main loop runs between commands, as in the program, so clips play out and their
// pipelines are taken down on their own.
#include <gtk/gtk.h>
#include <time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gtk/gtk_platform.h"
#include "resources/carried_data.h"

namespace {

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Probe {
  lx::gtk::GtkPlatform* platform;
  GMainLoop* loop;
};

gboolean OnInput(GIOChannel* channel, GIOCondition, gpointer data) {
  auto* probe = static_cast<Probe*>(data);
  gchar* line = nullptr;
  if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    g_main_loop_quit(probe->loop);
    return G_SOURCE_REMOVE;
  }
  const std::array<lx::EmbeddedBytes, 4> cues = {
      lx::carried::MenuClickCue(), lx::carried::SkinChangeCue(), lx::carried::ExitPromptCue(),
      lx::carried::ExitConfirmCue()};
  if (std::strncmp(line, "play ", 5) == 0) {
    const int n = std::atoi(line + 5);
    if (n >= 0 && n < static_cast<int>(cues.size())) {
      const double before = Now();
      probe->platform->PlayWaveFromMemory(cues[static_cast<std::size_t>(n)]);
      const double after = Now();
      std::printf("played %d %.6f %.6f\n", n, before, after - before);
    } else {
      std::printf("error no cue %d\n", n);
    }
  } else if (std::strncmp(line, "status", 6) == 0) {
    std::printf("status %d\n", probe->platform->IsSounding() ? 1 : 0);
  } else {
    std::printf("error unknown command\n");
  }
  std::fflush(stdout);
  g_free(line);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main() {
  g_set_prgname("lanxi-music");
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "lx_cue_probe: no display\n");
    return 1;
  }
  lx::gtk::GtkPlatform platform(lx::carried::ApplicationIcon());
  Probe probe{&platform, g_main_loop_new(nullptr, FALSE)};
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, &probe);
  std::printf("ready\n");
  std::fflush(stdout);
  g_main_loop_run(probe.loop);
  g_io_channel_unref(input);
  g_main_loop_unref(probe.loop);
  return 0;
}
