#!/usr/bin/python3
"""Writes the content of each carried skin, unpacked and without its ballast, into OUT_DIR: seeds
that let the fuzz target reach the content parser directly, since mutated LZMA streams seldom
unpack into anything that gets that far.

Usage: content_seeds.py SKINS_DIR OUT_DIR
"""

import lzma
import pathlib
import struct
import sys


def without_ballast(content: bytes) -> bytes:
    out, pos = bytearray(content[:8]), 8
    while pos + 8 <= len(content):
        tag = content[pos:pos + 4]
        (length,) = struct.unpack_from("<I", content, pos + 4)
        if tag != b"PADS":
            out += content[pos:pos + 8 + length]
        pos += 8 + length
    return bytes(out)


def main() -> int:
    skins, out_dir = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    for skin in sorted(skins.glob("skin*.she")):
        data = skin.read_bytes()
        (size,) = struct.unpack_from("<I", data, 6)
        # The .lzma container around the raw stream: properties, then the size.
        content = lzma.decompress(data[10:15] + struct.pack("<Q", size) + data[15:],
                                  format=lzma.FORMAT_ALONE)
        (out_dir / (skin.stem + ".content")).write_bytes(without_ballast(content))
    return 0


if __name__ == "__main__":
    sys.exit(main())
