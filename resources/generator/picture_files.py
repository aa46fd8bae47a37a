"""Containers for the window pictures: JPEG files of an exact byte count, and 24-bit BMP files.

A JPEG is encoded baseline (SOF0), three components, no chroma subsampling, at the highest quality
whose file is not larger than the byte count the program's table gives; comment (COM) segments
placed between the JFIF header and the rest then make up the difference exactly. Decoders skip
comments, so the picture is unchanged.
"""

import io
import struct

_COM_LABEL = b"LX Beta1.1 window picture"
_COM_MAX = 4 + 65533  # marker, length field and the largest payload the length field allows


def _encode(image, quality):
    out = io.BytesIO()
    image.save(out, "JPEG", quality=quality, subsampling=0, progressive=False, optimize=False)
    return out.getvalue()


def _comment_segments(total):
    """COM segments whose byte count, markers included, is exactly `total` (0 or at least 4)."""
    segments = []
    label_used = False
    while total:
        size = min(total, _COM_MAX)
        if 0 < total - size < 4:
            size -= 4  # leave room for one more whole segment
        payload_size = size - 4
        label = b"" if label_used else _COM_LABEL[:payload_size]
        label_used = True
        payload = label + bytes(payload_size - len(label))
        segments.append(b"\xff\xfe" + struct.pack(">H", payload_size + 2) + payload)
        total -= size
    return b"".join(segments)


def jpeg_bytes(image, target):
    """`image` as a baseline JPEG of exactly `target` bytes."""
    image = image.convert("RGB")
    for quality in range(100, 0, -1):
        data = _encode(image, quality)
        pad = target - len(data)
        if pad == 0 or pad >= 4:
            break
    else:
        raise ValueError(f"even the lowest quality does not fit {target} bytes")
    if data[2:4] != b"\xff\xe0":
        raise ValueError("encoder wrote no JFIF header")
    after_app0 = 4 + struct.unpack(">H", data[4:6])[0]
    result = data[:after_app0] + _comment_segments(pad) + data[after_app0:]
    assert len(result) == target
    return result, quality


def bmp_bytes(image):
    """`image` as an uncompressed (BI_RGB) 24-bit BMP: 54 header bytes, then bottom-up rows."""
    image = image.convert("RGB")
    width, height = image.size
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = image.getpixel((x, y))
            row += bytes((b, g, r))
        rows += row + bytes(stride - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return header + info + bytes(rows)
