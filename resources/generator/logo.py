"""The product's logo (a pair of beamed eighth notes on a purple rounded square) and its ICO files.

The logo is drawn eight times larger than asked and scaled down, which anti-aliases every edge;
the corners outside the rounded square stay fully transparent.
"""

import math
import struct

from PIL import Image, ImageDraw, ImageFilter

import brand

_SUPERSAMPLE = 8


def _vertical_gradient(size, top, bottom):
    width, height = size
    column = Image.new("RGB", (1, height))
    for y in range(height):
        f = y / max(1, height - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * f) for a, b in zip(top, bottom)))
    return column.resize((width, height))


def _ellipse_points(cx, cy, rx, ry, degrees, steps=96):
    a = math.radians(degrees)
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return pts


def _note_shapes(draw, s, fill, dx=0.0, dy=0.0):
    """Two note heads, their stems and the slanted beam, in units of the canvas size `s`."""
    def p(x, y):
        return ((x + dx) * s, (y + dy) * s)

    for cx, cy in ((0.345, 0.705), (0.655, 0.625)):
        head = _ellipse_points((cx + dx) * s, (cy + dy) * s, 0.118 * s, 0.083 * s, -22)
        draw.polygon(head, fill=fill)
    stem_w = 0.052
    # Each stem runs from its head up into the beam, ending inside it.
    for x_right, y_top, y_foot in ((0.455, 0.33, 0.69), (0.765, 0.24, 0.61)):
        draw.rectangle([p(x_right - stem_w, y_top), p(x_right, y_foot)], fill=fill)
    draw.polygon([p(0.403, 0.300), p(0.765, 0.205), p(0.765, 0.310), p(0.403, 0.405)], fill=fill)


def render(size):
    """The logo as an RGBA image of `size` x `size` pixels."""
    s = size * _SUPERSAMPLE
    margin = max(1, round(size / 32)) * _SUPERSAMPLE if size <= 48 else round(s * 0.03)
    radius = round(s * 0.22)

    shape = Image.new("L", (s, s), 0)
    ImageDraw.Draw(shape).rounded_rectangle([margin, margin, s - margin - 1, s - margin - 1],
                                            radius=radius, fill=255)

    tile = _vertical_gradient((s, s), brand.PURPLE_LIGHT, brand.PURPLE_DARK).convert("RGBA")
    # A soft sheen over the upper half, as light falling on a glossy tile.
    sheen = Image.new("L", (s, s), 0)
    ImageDraw.Draw(sheen).ellipse([-0.35 * s, -0.95 * s, 1.35 * s, 0.48 * s], fill=46)
    sheen = sheen.filter(ImageFilter.GaussianBlur(s * 0.03))
    tile = Image.composite(Image.new("RGBA", (s, s), (255, 255, 255, 255)), tile, sheen)

    shadow = Image.new("L", (s, s), 0)
    _note_shapes(ImageDraw.Draw(shadow), s, 110, dx=0.018, dy=0.026)
    shadow = shadow.filter(ImageFilter.GaussianBlur(s * 0.02))
    tile = Image.composite(Image.new("RGBA", (s, s), brand.PURPLE_DEEP + (255,)), tile, shadow)

    notes = Image.new("L", (s, s), 0)
    _note_shapes(ImageDraw.Draw(notes), s, 255)
    tile = Image.composite(Image.new("RGBA", (s, s), (255, 255, 255, 255)), tile, notes)

    tile.putalpha(shape)
    return tile.resize((size, size), Image.LANCZOS)


def ico_bytes(image):
    """An ICO file holding `image` (RGBA, square, under 256 px) as one 32-bpp bitmap."""
    size = image.width
    and_row = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):  # bottom-up rows
        bits = bytearray(and_row)
        for x in range(size):
            r, g, b, a = image.getpixel((x, y))
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)  # transparent where the alpha is zero
        mask += bits
    # BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(xor) + len(mask),
                       0, 0, 0, 0)
    body = info + bytes(xor) + bytes(mask)
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(body), 6 + 16)
    return header + entry + body
