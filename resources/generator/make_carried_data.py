#!/usr/bin/python3
"""Makes the data the program carries, apart from the skins and the skin engine library.

Writes, under resources/:
  sounds/    menu_click.wav, skin_change.wav, exit_prompt.wav, exit_confirm.wav (the four cues)
             and main_window.wav (MainWindow's own sound): PCM WAV, mono, 22,050 Hz, 16-bit;
  icons/     tray.ico (32 x 32) and application.ico (48 x 48), 32 bpp with alpha: the logo;
  pictures/  the JPEG and BMP pictures of the about, support and exit confirmation windows.

Run by hand with Debian's Python and python3-pil; the build only reads the files it leaves:
    /usr/bin/python3 resources/generator/make_carried_data.py
The output is deterministic: no random numbers, no time stamps, so a second run gives the same
bytes (with the same Pillow, libjpeg and Noto CJK fonts).
"""

import os
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cue_sounds  # noqa: E402
import logo  # noqa: E402
import picture_files  # noqa: E402
import window_pictures  # noqa: E402

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _write(relative, data, note=""):
    path = os.path.join(RESOURCES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print(f"{relative}: {len(data)} bytes{note}")


def main():
    for name, make in cue_sounds.CLIPS:
        _write(f"sounds/{name}", cue_sounds.wav_bytes(make()))
    _write("icons/tray.ico", logo.ico_bytes(logo.render(32)))
    _write("icons/application.ico", logo.ico_bytes(logo.render(48)))
    for name, draw, target in window_pictures.PICTURES:
        image = draw()
        if target is None:
            _write(f"pictures/{name}", picture_files.bmp_bytes(image))
        else:
            data, quality = picture_files.jpeg_bytes(image, target)
            _write(f"pictures/{name}", data, f" (quality {quality})")


if __name__ == "__main__":
    main()
