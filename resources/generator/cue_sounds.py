"""The four sound cues and MainWindow's own sound, synthesised from soft bell-like tones.

Each clip is PCM WAV, mono, 22,050 Hz, 16-bit, in the plain 44-byte layout (RIFF, WAVE, a 16-byte
"fmt " chunk, one "data" chunk to the end) and exactly as long as the program's table of clips
says. Every clip fades in over a few milliseconds and out to zero at its end, so it never clicks,
and peaks at -6 dBFS. Only arithmetic is used, so the bytes are the same on every run.
"""

import math
import struct

RATE = 22050
PEAK = 10 ** (-6 / 20) * 32767  # -6 dBFS

# Partials of a soft chime: (frequency ratio, level, how much faster than the fundamental it dies).
CHIME = ((1.0, 1.0, 1.0), (2.0, 0.30, 1.8), (3.01, 0.10, 2.6), (4.17, 0.04, 3.4))
# A rounder, marimba-like tone: the strong fourth partial of a bar, dying quickly.
BAR = ((1.0, 1.0, 1.0), (3.99, 0.16, 4.0), (2.0, 0.10, 2.0))
# Near-pure tone for the shimmer of an arpeggio.
GLASS = ((1.0, 1.0, 1.0), (2.0, 0.18, 2.2), (5.04, 0.03, 5.0))


def _add_note(buf, freq, start, level, tau, partials, attack=0.004, detune=0.0, tremolo=0.0):
    """Mix one struck note into `buf`: raised-cosine attack, then exponential decay."""
    first = int(start * RATE)
    for n in range(first, len(buf)):
        t = (n - first) / RATE
        env = math.exp(-t / tau)
        if t < attack:
            env *= 0.5 - 0.5 * math.cos(math.pi * t / attack)
        elif env < 1e-5:
            break  # the note has died away
        if tremolo:
            env *= 1.0 - tremolo * (0.5 - 0.5 * math.cos(2 * math.pi * 7.0 * t))
        s = 0.0
        for ratio, amp, faster in partials:
            p_env = math.exp(-t * (faster - 1.0) / tau)
            f = freq * ratio
            s += amp * p_env * math.sin(2 * math.pi * f * t)
            if detune:
                # A second voice a few hertz away beats slowly against the first: a shimmer.
                s += 0.5 * amp * p_env * math.sin(2 * math.pi * (f + detune * ratio) * t)
        buf[n] += level * env * s


def _add_glide(buf, f_from, f_to, level, attack, tau):
    """Mix a tone whose pitch slides from `f_from` to `f_to` over the whole clip."""
    length = len(buf)
    phase = 0.0
    for n in range(length):
        t = n / RATE
        f = f_from + (f_to - f_from) * n / (length - 1)
        phase += 2 * math.pi * f / RATE
        env = math.exp(-t / tau)
        if t < attack:
            env *= 0.5 - 0.5 * math.cos(math.pi * t / attack)
        buf[n] += level * env * (math.sin(phase) + 0.15 * math.sin(2 * phase))


def _finish(buf, fade_in, fade_out):
    """Fade the edges to exact silence, scale the peak to -6 dBFS and quantise to 16 bits."""
    length = len(buf)
    n_in = int(fade_in * RATE)
    n_out = int(fade_out * RATE)
    for n in range(n_in):
        buf[n] *= 0.5 - 0.5 * math.cos(math.pi * n / n_in)
    for k in range(n_out):
        # k = 0 is the last sample, which becomes exactly zero.
        buf[length - 1 - k] *= 0.5 - 0.5 * math.cos(math.pi * k / n_out)
    top = max(abs(v) for v in buf)
    scale = PEAK / top
    return [int(round(v * scale)) for v in buf]


def wav_bytes(samples):
    """A mono 22,050 Hz 16-bit PCM WAV file in the 44-byte layout around `samples`."""
    data = struct.pack(f"<{len(samples)}h", *samples)
    header = struct.pack(
        "<4sI4s4sIHHIIHH4sI",
        b"RIFF", 36 + len(data), b"WAVE",
        b"fmt ", 16, 1, 1, RATE, RATE * 2, 2, 16,
        b"data", len(data))
    return header + data


def _clip(sample_bytes):
    return [0.0] * (sample_bytes // 2)


def menu_click():
    """712.8 ms: a soft two-tone tick-chime, G5 then D6, with a faint tick on the first."""
    buf = _clip(31434)
    _add_note(buf, 3200.0, 0.0, 0.10, 0.006, ((1.0, 1.0, 1.0),), attack=0.002)
    _add_note(buf, 783.99, 0.0, 0.80, 0.11, CHIME)
    _add_note(buf, 1174.66, 0.075, 0.65, 0.15, CHIME)
    return _finish(buf, 0.003, 0.060)


def skin_change():
    """649.8 ms: a rising shimmer, C6 E6 G6 C7 in quick succession, each note slightly beating."""
    buf = _clip(28658)
    notes = ((1046.50, 0.70), (1318.51, 0.62), (1567.98, 0.56), (2093.00, 0.50))
    for i, (freq, level) in enumerate(notes):
        _add_note(buf, freq, 0.055 * i, level, 0.13 + 0.02 * i, GLASS, attack=0.006,
                  detune=2.5, tremolo=0.15)
    return _finish(buf, 0.003, 0.080)


def exit_prompt():
    """132.5 ms: a short soft blip that slides down from 990 Hz to 740 Hz."""
    buf = _clip(5842)
    _add_glide(buf, 990.0, 740.0, 1.0, 0.010, 0.060)
    return _finish(buf, 0.003, 0.035)


def exit_confirm():
    """560.1 ms: a gentle descending farewell, G5 falling to C5 on a round bar-like tone."""
    buf = _clip(24702)
    _add_note(buf, 783.99, 0.0, 0.75, 0.12, BAR, attack=0.006)
    _add_note(buf, 523.25, 0.165, 0.85, 0.17, BAR, attack=0.006)
    return _finish(buf, 0.003, 0.070)


def main_window():
    """552.9 ms: a soft welcome chime, an F major chord swelling in with an octave sparkle."""
    buf = _clip(24384)
    chord = ((698.46, 0.55, 0.000), (880.00, 0.50, 0.018), (1046.50, 0.45, 0.036),
             (1396.91, 0.30, 0.054))
    for freq, level, start in chord:
        _add_note(buf, freq, start, level, 0.20, CHIME, attack=0.025)
    return _finish(buf, 0.004, 0.090)


# File name -> maker, in the order the program lists its clips.
CLIPS = (
    ("menu_click.wav", menu_click),
    ("skin_change.wav", skin_change),
    ("exit_prompt.wav", exit_prompt),
    ("exit_confirm.wav", exit_confirm),
    ("main_window.wav", main_window),
)
