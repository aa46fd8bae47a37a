"""The pictures a skin carries, drawn with PIL: the overlay of the title bar, the three button
faces and the optional window texture. Everything is drawn from the palette and a fixed seed,
so the same skin gives the same PNG bytes on every run."""

import io
import random

from PIL import Image, ImageDraw

from skin_palette import Palette, Rgb, darken, lighten, mix

TITLE_SIZE = (8, 32)     # stretched over the whole title bar
BUTTON_SIZE = (8, 24)    # stretched over the whole button
TEXTURE_SIZE = (64, 64)  # tiled over the window


def png_bytes(image: Image.Image) -> bytes:
    out = io.BytesIO()
    # No text chunks, no time: the bytes depend on the pixels only.
    image.save(out, format="PNG", optimize=False, compress_level=9)
    return out.getvalue()


def _row_fill(image: Image.Image, y: int, colour: tuple) -> None:
    ImageDraw.Draw(image).line([(0, y), (image.width - 1, y)], fill=colour)


def title_overlay(palette: Palette, style: str) -> bytes:
    """A see-through picture laid over the title bar gradient. The gloss covers the upper part
    only, so the lower part of the bar shows the gradient's own colours."""
    w, h = TITLE_SIZE
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    gloss_strength = {"neon": 0.12, "stripe": 0.15}.get(style, 0.32)
    gloss_rows = int(h * 0.45)
    for y in range(gloss_rows):
        alpha = round(255 * gloss_strength * (1 - y / gloss_rows))
        _row_fill(image, y, (255, 255, 255, alpha))
    if style == "band":
        _row_fill(image, 0, (255, 255, 255, 150))
        _row_fill(image, h - 2, (0, 0, 0, 50))
        _row_fill(image, h - 1, (0, 0, 0, 80))
    elif style == "neon":
        glow = palette.link_text
        _row_fill(image, h - 3, glow + (90,))
        _row_fill(image, h - 2, glow + (220,))
        _row_fill(image, h - 1, glow + (255,))
    elif style == "stripe":
        _row_fill(image, h - 2, palette.menu_hover_background + (255,))
        _row_fill(image, h - 1, palette.menu_hover_background + (255,))
    elif style == "gold":
        trim = palette.title_bar_text
        _row_fill(image, 1, trim + (200,))
        _row_fill(image, h - 3, trim + (200,))
    elif style == "blocks":
        _row_fill(image, h - 1, darken(palette.title_bar_bottom, 0.4) + (200,))
    return png_bytes(image)


def button_face(base: Rgb, pressed: bool = False) -> bytes:
    """A button's face: a soft vertical gradient around its colour, lit from above (or, when
    pressed, from below), with a highlight and a shade line."""
    w, h = BUTTON_SIZE
    image = Image.new("RGB", (w, h))
    top, bottom = lighten(base, 0.22), darken(base, 0.08)
    if pressed:
        top, bottom = darken(base, 0.12), lighten(base, 0.1)
    for y in range(h):
        _row_fill(image, y, mix(top, bottom, y / (h - 1)))
    _row_fill(image, 0, darken(base, 0.25) if pressed else lighten(base, 0.45))
    _row_fill(image, h - 1, darken(base, 0.2))
    return png_bytes(image)


def window_texture(palette: Palette, kind: str, seed: int) -> bytes:
    """A 64 x 64 tile in the shades of the window background."""
    w, h = TEXTURE_SIZE
    ground = palette.window_background
    rng = random.Random(seed)
    image = Image.new("RGB", (w, h), ground)
    draw = ImageDraw.Draw(image)
    if kind == "blocks":
        # Building blocks: staggered bricks of slightly different shades, each with two studs.
        mortar = darken(ground, 0.18)
        for row in range(4):
            y0 = row * 16
            offset = 16 if row % 2 else 0
            for col in range(-1, 3):
                x0 = col * 32 + offset
                shade = mix(ground, darken(ground, 0.1), rng.random())
                draw.rectangle([x0, y0, x0 + 31, y0 + 15], fill=shade, outline=mortar)
                for sx in (x0 + 9, x0 + 21):
                    draw.ellipse([sx - 3, y0 + 5, sx + 3, y0 + 11], fill=lighten(shade, 0.15),
                                 outline=darken(shade, 0.12))
    elif kind == "brushed":
        for y in range(h):
            for x in range(w):
                jitter = rng.uniform(-0.03, 0.03) + 0.02 * ((y * 7) % 5 - 2) / 2
                image.putpixel((x, y), lighten(ground, jitter) if jitter > 0
                               else darken(ground, -jitter))
    elif kind == "dots":
        dot = darken(ground, 0.07)
        for y in range(0, h, 8):
            for x in range(0, w, 8):
                dx = 4 if (y // 8) % 2 else 0
                draw.ellipse([x + dx, y, x + dx + 2, y + 2], fill=dot)
    elif kind == "lattice":
        # A window lattice: a square fret drawn in a deeper shade of the paper.
        line = darken(ground, 0.08)
        for k in (0, 32):
            draw.rectangle([k + 4, k + 4, k + 27, k + 27], outline=line)
            draw.rectangle([k + 10, k + 10, k + 21, k + 21], outline=line)
            draw.line([(k + 4, k + 16), (k + 10, k + 16)], fill=line)
            draw.line([(k + 21, k + 16), (k + 27, k + 16)], fill=line)
        for x in range(w):
            for y in range(h):
                if rng.random() < 0.25:
                    p = image.getpixel((x, y))
                    image.putpixel((x, y), darken(p, rng.uniform(0, 0.03)))
    elif kind == "stars":
        for _ in range(90):
            x, y = rng.randrange(w), rng.randrange(h)
            image.putpixel((x, y), mix(ground, (255, 255, 255), rng.uniform(0.15, 0.7)))
    else:
        raise ValueError(f"unknown texture {kind}")
    return png_bytes(image)
