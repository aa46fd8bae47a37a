"""Drawings of the pictures shown by the about, support and exit confirmation windows."""

from PIL import Image, ImageDraw, ImageFilter

import brand
import logo


def _gradient(size, top, bottom, diagonal=False):
    """A smooth ground from `top` (upper left) to `bottom` (lower right or bottom edge)."""
    width, height = size
    ground = Image.new("RGB", size)
    px = ground.load()
    span = (width - 1 + height - 1) if diagonal else (height - 1)
    for y in range(height):
        for x in range(width):
            f = ((x + y) if diagonal else y) / max(1, span)
            px[x, y] = tuple(round(a + (b - a) * f) for a, b in zip(top, bottom))
    return ground


def _text(image, xy, text, font, fill, anchor="la", shadow=None):
    """Draw `text`; with `shadow`, a soft darker copy one pixel below it first, for legibility."""
    if shadow is not None:
        layer = Image.new("L", image.size, 0)
        ImageDraw.Draw(layer).text((xy[0] + 1, xy[1] + 1), text, font=font, fill=255, anchor=anchor)
        layer = layer.filter(ImageFilter.GaussianBlur(1.2)).point(lambda v: v * 3 // 5)
        image.paste(Image.new("RGB", image.size, shadow), (0, 0), layer)
    ImageDraw.Draw(image).text(xy, text, font=font, fill=fill, anchor=anchor)


def _paste_logo(image, size, xy, shadow_strength=0):
    """The logo at `xy`; with `shadow_strength`, a soft shadow under it lifts it off the ground."""
    rgba = image.convert("RGBA")
    mark = logo.render(size)
    if shadow_strength:
        alpha = Image.new("L", image.size, 0)
        alpha.paste(mark.getchannel("A"), (xy[0], xy[1] + max(2, size // 24)))
        alpha = alpha.filter(ImageFilter.GaussianBlur(max(2, size / 16)))
        alpha = alpha.point(lambda v: v * shadow_strength // 255)
        shade = Image.new("RGBA", image.size, brand.PURPLE_DEEP + (255,))
        shade.putalpha(alpha)
        rgba.alpha_composite(shade)
    rgba.alpha_composite(mark, xy)
    image.paste(rgba.convert("RGB"))


def _soft_circles(image, circles):
    """Faint lighter discs over the ground: (centre x, centre y, radius, opacity 0-255)."""
    veil = Image.new("L", image.size, 0)
    draw = ImageDraw.Draw(veil)
    for cx, cy, r, alpha in circles:
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=alpha)
    veil = veil.filter(ImageFilter.GaussianBlur(2))
    image.paste(Image.new("RGB", image.size, (0xC9, 0xB0, 0xEE)), (0, 0), veil)


def _corner_ribbon(image, text):
    """A gold band across the top-right corner with `text` along it."""
    band_w, band_h = 150, 24
    band = Image.new("RGBA", (band_w, band_h), brand.RIBBON_GOLD + (255,))
    draw = ImageDraw.Draw(band)
    draw.line([(0, 1), (band_w, 1)], fill=(0xFF, 0xE3, 0x96, 255))
    draw.line([(0, band_h - 2), (band_w, band_h - 2)], fill=(0xC9, 0x93, 0x2A, 255))
    draw.text((band_w / 2, band_h / 2), text, font=brand.cjk_font(15, bold=True),
              fill=brand.PURPLE_DEEP + (255,), anchor="mm")
    band = band.rotate(-45, resample=Image.BICUBIC, expand=True)
    # Centre the band on the corner's diagonal, 36 px from the corner along each edge.
    cx, cy = image.width - 26, 26
    rgba = image.convert("RGBA")
    shadow = Image.new("RGBA", band.size, (0, 0, 0, 0))
    band_alpha = band.getchannel("A")
    shadow.putalpha(band_alpha.point(lambda v: v // 3).filter(ImageFilter.GaussianBlur(2)))
    rgba.alpha_composite(shadow, (cx - band.width // 2 + 1, cy - band.height // 2 + 2))
    rgba.alpha_composite(band, (cx - band.width // 2, cy - band.height // 2))
    image.paste(rgba.convert("RGB"))


def about_banner():
    """400 x 250: the product's logo and name, the maker, the web address and the contact."""
    image = _gradient((400, 250), brand.PURPLE_LIGHT, brand.PURPLE_DARK, diagonal=True)
    _soft_circles(image, ((-10, 230, 90, 28), (345, 215, 60, 20), (60, 20, 36, 16),
                          (300, 120, 22, 14)))
    _paste_logo(image, 76, (162, 18), shadow_strength=200)
    center = 200
    _text(image, (center, 120), f"{brand.PRODUCT_NAME} {brand.VERSION_LABEL}",
          brand.cjk_font(22, bold=True), brand.INK_ON_PURPLE, anchor="mm", shadow=brand.PURPLE_DEEP)
    ImageDraw.Draw(image).line([(110, 143), (290, 143)], fill=(0xB8, 0x9C, 0xE0))
    body = brand.cjk_font(14)
    lines = (brand.MAKER_NAME,
             f"官方网站：{brand.WEB_ADDRESS}",
             f"联系邮箱：{brand.CONTACT_EMAIL}")
    for i, line in enumerate(lines):
        font = brand.cjk_font(15, bold=True) if i == 0 else body
        _text(image, (center, 163 + 24 * i), line, font, brand.SOFT_INK_ON_PURPLE, anchor="mm",
              shadow=brand.PURPLE_DEEP)
    _corner_ribbon(image, "Beta")
    return image


def about_backdrop():
    """500 x 312: a plain purple area with a barely visible top-to-bottom shade."""
    return _gradient((500, 312), (0x6C, 0x41, 0xA3), (0x62, 0x39, 0x96))


def _support_banner(lift):
    ground = _gradient((480, 165), brand.LILAC_GROUND_TOP, brand.LILAC_GROUND_BOTTOM)
    image = ground.copy()
    draw = ImageDraw.Draw(image)
    top = 30 - lift
    draw.rounded_rectangle([30, top + 2, 35, top + 94], radius=2, fill=brand.PURPLE)
    _text(image, (50, top), f"{brand.PRODUCT_NAME}软件作者", brand.cjk_font(24, bold=True),
          brand.INK_ON_LILAC)
    line = brand.cjk_font(17)
    _text(image, (52, top + 46), f"QQ：{brand.CONTACT_ACCOUNT}", line, brand.SOFT_INK_ON_LILAC)
    _text(image, (52, top + 74), f"邮箱：{brand.CONTACT_EMAIL}", line, brand.SOFT_INK_ON_LILAC)
    _paste_logo(image, 60, (480 - 60 - 26, 165 - 60 - 20 - lift), shadow_strength=90)
    return image


def support_banner_first():
    """480 x 165, light purple: author heading, QQ number, e-mail; the logo at the lower right."""
    return _support_banner(0)


def support_banner_second():
    """The first support banner's lines and logo, set 8 pixels higher."""
    return _support_banner(8)


def exit_ground():
    """480 x 165: the plain purple fill behind the exit confirmation."""
    return Image.new("RGB", (480, 165), brand.PURPLE)


def exit_question():
    """285 x 36: the exit question in light letters on the same purple."""
    image = Image.new("RGB", (285, 36), brand.PURPLE)
    # The full-width question mark leaves the right part of its cell empty; shift left to balance.
    _text(image, (138.5, 18), brand.EXIT_QUESTION, brand.cjk_font(17, bold=True),
          (0xF7, 0xF1, 0xFF), anchor="mm", shadow=brand.PURPLE_DEEP)
    return image


def _button(word, lit):
    """47 x 25: `word` in yellow-to-orange letters; `lit` is the brighter, outlined state."""
    size = (47, 25)
    image = Image.new("RGB", size, (0x80, 0x55, 0xBA) if lit else brand.PURPLE)
    font = brand.cjk_font(16, bold=True)
    centre = (23.5, 12.5)
    if lit:
        outline = Image.new("L", size, 0)
        ImageDraw.Draw(outline).text(centre, word, font=font, fill=255, anchor="mm",
                                     stroke_width=1, stroke_fill=255)
        image.paste(Image.new("RGB", size, (0xF4, 0xEC, 0xFF)), (0, 0), outline)
        letters_top, letters_bottom = (0xFF, 0xEE, 0x50), (0xFF, 0xA0, 0x28)
    else:
        shadow = Image.new("L", size, 0)
        ImageDraw.Draw(shadow).text((centre[0] + 1, centre[1] + 1), word, font=font, fill=150,
                                    anchor="mm")
        image.paste(Image.new("RGB", size, brand.PURPLE_DEEP), (0, 0), shadow)
        letters_top, letters_bottom = (0xFF, 0xDC, 0x3C), (0xF5, 0x80, 0x14)
    letters = Image.new("L", size, 0)
    ImageDraw.Draw(letters).text(centre, word, font=font, fill=255, anchor="mm")
    # The gradient spans the letters themselves, yellow at their tops and orange at their feet.
    _, top, _, bottom = letters.getbbox()
    fill = Image.new("RGB", size, letters_top)
    fill.paste(_gradient((size[0], bottom - top), letters_top, letters_bottom), (0, top))
    fill.paste(Image.new("RGB", (size[0], size[1] - bottom), letters_bottom), (0, bottom))
    image.paste(fill, (0, 0), letters)
    return image


def confirm_1():
    return _button("确定", lit=False)


def confirm_2():
    return _button("确定", lit=True)


def cancel_1():
    return _button("取消", lit=False)


def cancel_2():
    return _button("取消", lit=True)


# File name -> (drawing, exact byte count for a JPEG or None for a BMP).
PICTURES = (
    ("about_banner.jpg", about_banner, 124142),
    ("about_backdrop.jpg", about_backdrop, 13430),
    ("support_banner_first.jpg", support_banner_first, 76547),
    ("support_banner_second.jpg", support_banner_second, 76996),
    ("exit_ground.jpg", exit_ground, 9655),
    ("exit_question.jpg", exit_question, 20624),
    ("confirm_1.bmp", confirm_1, None),
    ("confirm_2.bmp", confirm_2, None),
    ("cancel_1.bmp", cancel_1, None),
    ("cancel_2.bmp", cancel_2, None),
)
