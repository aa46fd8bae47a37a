"""Skin content (our chunked format, engine/README.md) and the .SHE file around it, made to an
exact file length and unpacked length.

The content ends with a PADS chunk (ballast that the engine skips) sized so that the content has
the required unpacked length. Its payload starts with seeded random bytes, which LZMA cannot
shrink, and ends with zeros, which cost next to nothing; the number of random bytes is searched
until the compressed file has the required length to the byte."""

import lzma
import random
import struct

SHE_MAGIC = b".SHE"
SHE_VERSION = b"\x00\x03"
# lc 3, lp 0, pb 2 and an 8 MiB dictionary: bytes 10-14 of every skin file.
LZMA_PROPERTIES = bytes.fromhex("5d00008000")
LZMA_FILTERS = [{"id": lzma.FILTER_LZMA1, "preset": 6, "dict_size": 8 << 20,
                 "lc": 3, "lp": 0, "pb": 2}]
SHE_HEADER_SIZE = 15
ALONE_HEADER_SIZE = 13  # properties (5) + size (8) of the .lzma format

CONTENT_MAGIC = b"LXSK"
CONTENT_VERSION = 1
CHUNK_HEADER_SIZE = 8

IMAGE_SLOTS = {"title_bar": 1, "button_normal": 2, "button_hover": 3, "button_pressed": 4,
               "window_texture": 5}


def chunk(tag: bytes, payload: bytes) -> bytes:
    assert len(tag) == 4
    return tag + struct.pack("<I", len(payload)) + payload


def content_body(name: str, colr: bytes, font_family: str, font_size_pt: int,
                 images: dict[str, bytes]) -> bytes:
    """Everything of the content but the ballast and the end chunk."""
    out = CONTENT_MAGIC + struct.pack("<HH", CONTENT_VERSION, 0)
    out += chunk(b"NAME", name.encode("utf-8"))
    out += chunk(b"COLR", colr)
    out += chunk(b"FONT", bytes([font_size_pt]) + font_family.encode("ascii"))
    for slot_name, png in images.items():
        out += chunk(b"IMAG", bytes([IMAGE_SLOTS[slot_name]]) + png)
    return out


def she_file(content: bytes) -> bytes:
    packed = lzma.compress(content, format=lzma.FORMAT_ALONE, filters=LZMA_FILTERS)
    # The .lzma header is the properties, then an unknown size (all ones); the stream carries an
    # end marker, which the engine accepts right at the stated length.
    assert packed[:5] == LZMA_PROPERTIES and packed[5:13] == b"\xff" * 8
    header = SHE_MAGIC + SHE_VERSION + struct.pack("<I", len(content)) + LZMA_PROPERTIES
    return header + packed[ALONE_HEADER_SIZE:]


def _with_ballast(body: bytes, unpacked_bytes: int, random_bytes: int, seed: int) -> bytes:
    end = chunk(b"END ", b"")
    pad_len = unpacked_bytes - len(body) - CHUNK_HEADER_SIZE - len(end)
    assert 0 <= random_bytes <= pad_len
    ballast = random.Random(seed).randbytes(random_bytes) + bytes(pad_len - random_bytes)
    content = body + chunk(b"PADS", ballast) + end
    assert len(content) == unpacked_bytes
    return content


def exact_she_file(body: bytes, unpacked_bytes: int, file_bytes: int, seed: int) -> bytes:
    """A .SHE file of exactly file_bytes whose content, body + ballast + end, is exactly
    unpacked_bytes long."""
    pad_len = unpacked_bytes - len(body) - 2 * CHUNK_HEADER_SIZE
    if pad_len < 0:
        raise ValueError("content body longer than the unpacked length")
    for attempt in range(64):
        s = seed * 1000 + attempt

        def size(r: int) -> int:
            return len(she_file(_with_ballast(body, unpacked_bytes, r, s)))

        if size(0) > file_bytes:
            raise ValueError(f"even without ballast the file has {size(0)} bytes, "
                             f"more than {file_bytes}")
        # Each random byte adds about one byte to the file: search for the smallest count that
        # reaches the length, then look around it for an exact hit.
        lo, hi = 0, pad_len
        while lo < hi:
            mid = (lo + hi) // 2
            if size(mid) < file_bytes:
                lo = mid + 1
            else:
                hi = mid
        for r in range(max(0, lo - 4), min(pad_len, lo + 4) + 1):
            data = she_file(_with_ballast(body, unpacked_bytes, r, s))
            if len(data) == file_bytes:
                return data
    raise ValueError(f"no ballast gives exactly {file_bytes} bytes")
