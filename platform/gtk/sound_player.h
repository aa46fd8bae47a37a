#pragma once
// Plays WAV clips held in memory through the desktop's sound server.
#include <gst/gst.h>

#include <memory>

#include "platform/embedded_bytes.h"

namespace lx::gtk {

// One clip sounds at a time: starting a clip cuts the one still sounding. Play() returns as soon
// as the clip is on its way; the end of the clip (or an error) is noticed by the main loop, which
// then frees the clip's pipeline. With no sound server, or no way to play at all, clips are
// silent and nothing waits for them.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // The bytes are read in place while the clip sounds: they must outlive it (carried data does).
  void Play(EmbeddedBytes wav);
  // Cuts the clip that is sounding, if any.
  void Stop();
  // True from Play() until the clip has ended, failed or been cut.
  bool IsSounding() const { return current_ != nullptr; }

 private:
  class Clip;
  static gboolean OnBusMessage(GstBus* bus, GstMessage* message, gpointer player);

  std::unique_ptr<Clip> current_;
};

}  // namespace lx::gtk
