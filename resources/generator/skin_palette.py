"""Colour arithmetic and the palette of one skin: the 17 colours in the order the COLR chunk
stores them (engine/README.md)."""

from dataclasses import dataclass, fields

Rgb = tuple[int, int, int]


def hex_rgb(text: str) -> Rgb:
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16))


def mix(a: Rgb, b: Rgb, t: float) -> Rgb:
    """a moved the fraction t of the way towards b."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def lighten(c: Rgb, t: float) -> Rgb:
    return mix(c, (255, 255, 255), t)


def darken(c: Rgb, t: float) -> Rgb:
    return mix(c, (0, 0, 0), t)


def luminance(c: Rgb) -> float:
    return (0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 255


def readable_on(c: Rgb) -> Rgb:
    """Near-black or white, whichever reads better on c."""
    return (24, 24, 24) if luminance(c) > 0.6 else (255, 255, 255)


@dataclass(frozen=True)
class Palette:
    # Field order is the COLR chunk's order; do not reorder.
    window_background: Rgb
    window_text: Rgb
    title_bar_top: Rgb
    title_bar_bottom: Rgb
    title_bar_text: Rgb
    button_normal: Rgb
    button_hover: Rgb
    button_pressed: Rgb
    button_text: Rgb
    label_text: Rgb
    link_text: Rgb
    menu_background: Rgb
    menu_text: Rgb
    menu_hover_background: Rgb
    menu_hover_text: Rgb
    menu_separator: Rgb
    border: Rgb

    def colr_payload(self) -> bytes:
        out = bytearray()
        for f in fields(self):
            out += bytes(getattr(self, f.name))
        return bytes(out)


def light_palette(accent: str, **overrides: str) -> Palette:
    """A light window with a title bar and highlights in the accent colour."""
    a = hex_rgb(accent)
    base = dict(
        window_background=lighten(a, 0.9),
        window_text=darken(a, 0.82),
        title_bar_top=lighten(a, 0.3),
        title_bar_bottom=darken(a, 0.12),
        title_bar_text=readable_on(a),
        button_normal=lighten(a, 0.72),
        button_hover=lighten(a, 0.55),
        button_pressed=lighten(a, 0.35),
        button_text=darken(a, 0.78),
        label_text=darken(a, 0.55),
        link_text=darken(a, 0.25),
        menu_background=lighten(a, 0.94),
        menu_text=darken(a, 0.85),
        menu_hover_background=a,
        menu_hover_text=readable_on(a),
        menu_separator=lighten(a, 0.6),
        border=darken(a, 0.3),
    )
    base.update({k: hex_rgb(v) for k, v in overrides.items()})
    return Palette(**base)


def dark_palette(ground: str, accent: str, **overrides: str) -> Palette:
    """A dark window on the ground colour, with highlights in the accent colour."""
    g, a = hex_rgb(ground), hex_rgb(accent)
    base = dict(
        window_background=g,
        window_text=lighten(a, 0.8),
        title_bar_top=lighten(g, 0.18),
        title_bar_bottom=darken(g, 0.35),
        title_bar_text=lighten(a, 0.6),
        button_normal=lighten(g, 0.12),
        button_hover=mix(g, a, 0.4),
        button_pressed=mix(g, a, 0.65),
        button_text=(240, 240, 240),
        label_text=lighten(a, 0.45),
        link_text=a,
        menu_background=lighten(g, 0.06),
        menu_text=(232, 232, 232),
        menu_hover_background=a,
        menu_hover_text=readable_on(a),
        menu_separator=lighten(g, 0.22),
        border=mix(g, a, 0.5),
    )
    base.update({k: hex_rgb(v) for k, v in overrides.items()})
    return Palette(**base)
