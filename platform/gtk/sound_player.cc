#include "platform/gtk/sound_player.h"

#include <gio/gio.h>

#include "platform/gtk/glib_ptr.h"

namespace lx::gtk {

// One clip's pipeline:
//   giostreamsrc (the bytes, as a memory stream) ! wavparse ! audioconvert ! audioresample !
//   autoaudiosink
// and the watch on its bus. Destroying it stops the pipeline and frees everything.
class SoundPlayer::Clip {
 public:
  Clip(EmbeddedBytes wav, SoundPlayer* owner) {
    GErrorPtr error;
    GstElement* parsed = gst_parse_launch(
        "giostreamsrc name=source ! wavparse ! audioconvert ! audioresample ! autoaudiosink",
        ErrorOut(error));
    if (parsed == nullptr) return;
    pipeline_.reset(GST_ELEMENT(gst_object_ref_sink(parsed)));
    // The stream reads the carried bytes where they are: no copy, nothing to free.
    GObjectPtr<GInputStream> stream(
        g_memory_input_stream_new_from_data(wav.data, static_cast<gssize>(wav.size), nullptr));
    GObjectPtr<GstElement> source(gst_bin_get_by_name(GST_BIN(pipeline_.get()), "source"));
    if (source) g_object_set(source.get(), "stream", stream.get(), nullptr);
    GObjectPtr<GstBus> bus(gst_element_get_bus(pipeline_.get()));
    watch_ = gst_bus_add_watch(bus.get(), &SoundPlayer::OnBusMessage, owner);
  }

  ~Clip() {
    if (watch_ != 0) g_source_remove(watch_);
    if (pipeline_) gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
  }

  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // False when the pipeline could not be built or refused to start.
  bool Start() {
    return pipeline_ && gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) !=
                            GST_STATE_CHANGE_FAILURE;
  }

  // The bus watch is removed by the main loop itself when its callback says so.
  void ForgetWatch() { watch_ = 0; }

 private:
  GObjectPtr<GstElement> pipeline_;
  guint watch_ = 0;
};

SoundPlayer::SoundPlayer() {
  // Safe to call again; without GStreamer's plugins every clip is silent.
  gst_init_check(nullptr, nullptr, nullptr);
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(EmbeddedBytes wav) {
  Stop();
  if (wav.empty()) return;
  auto clip = std::make_unique<Clip>(wav, this);
  if (clip->Start()) current_ = std::move(clip);
}

void SoundPlayer::Stop() { current_.reset(); }

gboolean SoundPlayer::OnBusMessage(GstBus*, GstMessage* message, gpointer data) {
  auto* player = static_cast<SoundPlayer*>(data);
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
    case GST_MESSAGE_ERROR:
      // Only the sounding clip's watch is still attached: this message is about it.
      if (player->current_) {
        player->current_->ForgetWatch();
        player->current_.reset();
      }
      return G_SOURCE_REMOVE;
    default:
      return G_SOURCE_CONTINUE;
  }
}

}  // namespace lx::gtk
