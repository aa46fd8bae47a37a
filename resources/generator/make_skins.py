#!/usr/bin/python3
"""Makes the 33 built-in skins, resources/skins/skin01.she to skin33.she, from the table in
skin_themes.py. Deterministic: every run writes the same bytes.

Usage: make_skins.py [OUTPUT_DIR]   (default: resources/skins beside this directory)
Needs /usr/bin/python3 with its lzma module and PIL (Debian: python3-pil).
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

import lzma  # noqa: E402
import pathlib  # noqa: E402
import struct  # noqa: E402

from skin_container import SHE_HEADER_SIZE, content_body, exact_she_file  # noqa: E402
from skin_images import button_face, title_overlay, window_texture  # noqa: E402
from skin_themes import THEMES, SkinTheme  # noqa: E402


def skin_file(theme: SkinTheme) -> bytes:
    p = theme.palette
    images = {
        "title_bar": title_overlay(p, theme.title_style),
        "button_normal": button_face(p.button_normal),
        "button_hover": button_face(p.button_hover),
        "button_pressed": button_face(p.button_pressed, pressed=True),
    }
    if theme.texture:
        images["window_texture"] = window_texture(p, theme.texture, seed=theme.number)
    body = content_body(theme.name, p.colr_payload(), theme.font_family, theme.font_size_pt,
                        images)
    return exact_she_file(body, theme.unpacked_bytes, theme.file_bytes, seed=theme.number)


def check(theme: SkinTheme, data: bytes) -> None:
    """The file has its table's sizes and unpacks to exactly the stated length."""
    assert len(data) == theme.file_bytes, (theme.number, len(data))
    (stated,) = struct.unpack_from("<I", data, 6)
    assert stated == theme.unpacked_bytes
    alone = data[10:15] + struct.pack("<Q", stated) + data[SHE_HEADER_SIZE:]
    assert len(lzma.decompress(alone, format=lzma.FORMAT_ALONE)) == stated


def main() -> int:
    here = pathlib.Path(__file__).resolve().parent
    out_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "skins"
    out_dir.mkdir(parents=True, exist_ok=True)
    for theme in THEMES:
        data = skin_file(theme)
        check(theme, data)
        path = out_dir / f"skin{theme.number:02d}.she"
        path.write_bytes(data)
        print(f"{path.name}: {len(data)} bytes, {theme.unpacked_bytes} unpacked, {theme.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
