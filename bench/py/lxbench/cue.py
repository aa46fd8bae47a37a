"""Cue latency: from the call of PlayWaveFromMemory to the clip's first sound at the sound server.

lx_cue_probe makes the call through the GTK backend and says when (CLOCK_MONOTONIC, the clock of
time.monotonic()). Two things are watched on the server meanwhile:
- `pactl subscribe`: the moment the server announces the clip's new sink input, i.e. the stream
  exists and no data can have played yet: a lower bound.
- parec on the null sink's monitor, raw, at the sink's own rate (no resampling), with a 5 ms
  latency: each chunk is stamped when it arrives, the first sample above the threshold is dated by
  counting back from its chunk's arrival, and the clip's own lead-in below the threshold (read from
  the carried WAV file) is taken off. The null sink mixes in blocks of the smallest latency asked
  of it (the recorder's 5 ms) and hands each block to the monitor as it mixes it; a clip's data
  lands at the start of the first block mixed after it arrived. Counting back from the arrival of
  that block puts the sound up to one block early or, with the recorder's delivery, up to about
  one block late: about +-5 ms.
- The arrival of the chunk that holds the first sound is later than the data reached the server
  in any case: an upper bound.
"""

import array
import os
import re
import statistics
import subprocess
import threading
import time
import wave

from . import desk as deskmod

CUE_FILES = ["menu_click.wav", "skin_change.wav", "exit_prompt.wav", "exit_confirm.wav"]
CUE_NAMES = ["MenuClickCue", "SkinChangeCue", "ExitPromptCue", "ExitConfirmCue"]
THRESHOLD = 300  # of 32767: clearly above the silence of the null sink
GAP = 1.2        # seconds between cues: the longest clip lasts 0.71 s


def lead_in(path, threshold=THRESHOLD):
    """Seconds before the first sample of a WAV clip above the threshold."""
    with wave.open(path) as w:
        samples = array.array("h", w.readframes(w.getnframes()))
        rate, channels = w.getframerate(), w.getnchannels()
    for i, s in enumerate(samples):
        if abs(s) > threshold:
            return (i // channels) / float(rate)
    return 0.0


class MonitorRecorder:
    """parec on the monitor of the desktop's null sink, chunks stamped as they arrive."""

    def __init__(self, desk, rate, channels):
        self.rate, self.channels = rate, channels
        self.chunks = []  # (arrival time, frame index after the chunk, bytes)
        self.frames = 0
        self.lock = threading.Lock()
        self.proc = subprocess.Popen(
            ["parec", "-d", deskmod.lxdesk.SINK + ".monitor", "--raw", "--format=s16le",
             "--rate=%d" % rate, "--channels=%d" % channels, "--latency-msec=5"],
            env=desk.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        frame_bytes = 2 * self.channels
        pending = b""
        fd = self.proc.stdout.fileno()
        while True:
            try:
                data = os.read(fd, 65536)
            except OSError:
                break
            if not data:
                break
            now = time.monotonic()
            pending += data
            usable = len(pending) - len(pending) % frame_bytes
            if usable:
                with self.lock:
                    self.frames += usable // frame_bytes
                    self.chunks.append((now, self.frames, pending[:usable]))
                pending = pending[usable:]

    def flowing(self):
        with self.lock:
            return len(self.chunks) > 3

    def first_sound(self, since):
        """Date of the first frame above the threshold in chunks that arrived after `since`."""
        with self.lock:
            chunks = [c for c in self.chunks if c[0] >= since]
        for arrival, end_frame, data in chunks:
            samples = array.array("h", data)
            for i, s in enumerate(samples):
                if abs(s) > THRESHOLD:
                    frames_in_chunk = len(samples) // self.channels
                    after = frames_in_chunk - i // self.channels
                    return arrival - after / float(self.rate), arrival
        return None

    def block_intervals(self):
        with self.lock:
            times = [c[0] for c in self.chunks[-200:]]
        return [b - a for a, b in zip(times, times[1:])]

    def stop(self):
        deskmod.lxdesk._stop_process(self.proc)


class ServerEvents:
    """`pactl subscribe`, each new sink input stamped as its line arrives."""

    def __init__(self, desk):
        self.new_inputs = []
        self.lock = threading.Lock()
        self.proc = subprocess.Popen(["stdbuf", "-oL", "pactl", "subscribe"], env=desk.env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, start_new_session=True, text=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.proc.stdout:
            if re.search(r"'new' on sink-input", line):
                with self.lock:
                    self.new_inputs.append(time.monotonic())

    def first_after(self, since):
        with self.lock:
            later = [t for t in self.new_inputs if t >= since]
        return later[0] if later else None

    def stop(self):
        deskmod.lxdesk._stop_process(self.proc)


def sink_spec(desk):
    """(rate, channels) of the null sink."""
    out = desk.run(["pactl", "list", "short", "sinks"]).stdout.decode()
    for line in out.splitlines():
        if deskmod.lxdesk.SINK in line:
            m = re.search(r"(\d+)ch\s+(\d+)Hz", line)
            if m:
                return int(m.group(2)), int(m.group(1))
    return 44100, 2


def run(desk, probe, sounds_dir, count, log=print):
    rate, channels = sink_spec(desk)
    leads = [lead_in(os.path.join(sounds_dir, f)) for f in CUE_FILES]
    events = ServerEvents(desk)
    recorder = MonitorRecorder(desk, rate, channels)
    proc = subprocess.Popen([probe], env=desk.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, start_new_session=True, text=True, bufsize=1)
    try:
        if proc.stdout.readline().strip() != "ready":
            raise RuntimeError("lx_cue_probe did not start")
        deskmod.lxdesk.wait_until(recorder.flowing, what="the monitor recording")
        time.sleep(0.5)
        cues = []
        for i in range(count):
            n = i % len(CUE_FILES)
            proc.stdin.write("play %d\n" % n)
            proc.stdin.flush()
            reply = proc.stdout.readline().split()
            if len(reply) != 4 or reply[0] != "played":
                raise RuntimeError("lx_cue_probe answered %r" % reply)
            called, call_time = float(reply[2]), float(reply[3])
            time.sleep(GAP)
            proc.stdin.write("status\n")
            proc.stdin.flush()
            status = proc.stdout.readline().split()
            sound = recorder.first_sound(called)
            created = events.first_after(called)
            cue = {
                "cue": CUE_NAMES[n],
                "first": i == 0,
                "call": call_time,
                "stream": (created - called) if created else None,
                "monitor": (sound[0] - leads[n] - called) if sound else None,
                "arrival": (sound[1] - called) if sound else None,
                "torn_down": status == ["status", "0"],
            }
            cues.append(cue)
            log("  cue %2d %-15s call %5.1f ms  stream %s  sound %s  torn down %s" % (
                i + 1, cue["cue"], call_time * 1e3,
                "%6.1f ms" % (cue["stream"] * 1e3) if cue["stream"] is not None else "   -   ",
                "%6.1f ms" % (cue["monitor"] * 1e3) if cue["monitor"] is not None else "   -   ",
                "yes" if cue["torn_down"] else "NO"))
        intervals = recorder.block_intervals()
        return {
            "cues": cues,
            "sink": (rate, channels),
            "delivery_ms": statistics.median(intervals) * 1e3 if intervals else None,
        }
    finally:
        try:
            proc.stdin.close()
        except OSError:
            pass
        deskmod.lxdesk._stop_process(proc)
        recorder.stop()
        events.stop()
