"""The product's look: one purple palette, the CJK fonts and the texts the pictures show.

Every address and account shown is the build's example value (reserved .example names and a
placeholder number), never a real person's.
"""

from PIL import ImageFont

# One purple family for every picture; the program's default skin is purple to match.
PURPLE = (0x6A, 0x3F, 0xA0)
PURPLE_LIGHT = (0x8A, 0x5C, 0xC8)
PURPLE_DARK = (0x4A, 0x25, 0x80)
PURPLE_DEEP = (0x3A, 0x1C, 0x66)
LILAC_GROUND_TOP = (0xF1, 0xEA, 0xFA)
LILAC_GROUND_BOTTOM = (0xE1, 0xD3, 0xF3)
INK_ON_PURPLE = (0xFF, 0xFF, 0xFF)
SOFT_INK_ON_PURPLE = (0xE6, 0xDA, 0xF7)
INK_ON_LILAC = (0x43, 0x22, 0x74)
SOFT_INK_ON_LILAC = (0x5E, 0x3E, 0x8E)
RIBBON_GOLD = (0xF6, 0xC4, 0x4F)

PRODUCT_NAME = "岚汐音乐客户端"
VERSION_LABEL = "LX Beta1.1"
MAKER_NAME = "岚汐示例网络工作室"
WEB_ADDRESS = "http://www.lanxi.example"
CONTACT_EMAIL = "support@lanxi.example"
CONTACT_ACCOUNT = "10000001"
EXIT_QUESTION = "您真的确认退出岚汐音乐客户端？"

_FONT_FILES = {
    False: "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    True: "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
}
_face_index = {}


def cjk_font(size, bold=False):
    """Noto Sans CJK SC (simplified Chinese glyph forms) at `size` pixels."""
    path = _FONT_FILES[bold]
    if path not in _face_index:
        # The collection holds the JP, KR, SC, TC and HK faces; pick SC by name, not by position.
        for index in range(16):
            family, _ = ImageFont.truetype(path, 12, index=index).getname()
            if family.endswith(" SC"):
                _face_index[path] = index
                break
        else:
            raise RuntimeError(f"no simplified-Chinese face in {path}")
    return ImageFont.truetype(path, size, index=_face_index[path])
