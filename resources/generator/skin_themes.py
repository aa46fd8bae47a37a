"""The 33 built-in skins: what each one looks like and the exact size of its file.

The file length and the unpacked length of each skin are fixed by the program's table of skins;
the generator pads the content until both come out exactly (skin_container.py). Skins 1 and 5
to 13 are the ones the tray menu offers; their looks follow the names of their menu commands.
"""

from dataclasses import dataclass

from skin_palette import Palette, dark_palette, light_palette

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"


@dataclass(frozen=True)
class SkinTheme:
    number: int
    file_bytes: int       # length of the .SHE file
    unpacked_bytes: int   # length of its content once unpacked
    name: str             # NAME chunk, UTF-8
    palette: Palette
    font_family: str = SANS
    font_size_pt: int = 10
    title_style: str = "gloss"   # picture laid over the title bar gradient: skin_images.py
    texture: str | None = None   # window background texture, or none


THEMES = [
    SkinTheme(1, 15_574, 277_244, "蓝色经典 Classic Blue",
              light_palette("#2b6cc4", title_bar_top="#5d9de8", title_bar_bottom="#1c4f98",
                            window_background="#e8f1fc")),
    SkinTheme(2, 9_533, 144_932, "Ocean Teal", light_palette("#00838a")),
    SkinTheme(3, 19_786, 334_484, "Sunset Orange",
              light_palette("#e8620c", title_bar_top="#ffa44f", title_bar_bottom="#c4420a"),
              title_style="band"),
    SkinTheme(4, 19_497, 323_060, "Rose", light_palette("#d94f70"), font_size_pt=11),
    SkinTheme(5, 17_699, 595_228, "默认皮肤 Default Purple",
              light_palette("#6a3fa0", title_bar_top="#8e66c6", title_bar_bottom="#4d2a7f",
                            window_background="#f3eef9", label_text="#4d2a7f")),
    SkinTheme(6, 41_098, 230_784, "积木棕色 Building Block Brown",
              light_palette("#8b5a2b", title_bar_top="#b07a45", title_bar_bottom="#5a3716",
                            window_background="#e6d5bc", title_bar_text="#fff3dc",
                            button_normal="#c89a62", button_hover="#d9ae78",
                            button_pressed="#a0733f", button_text="#2e1a08"),
              title_style="blocks", texture="blocks"),
    SkinTheme(7, 12_564, 324_980, "炫绿色彩 Dazzling Green",
              light_palette("#1fbf3a", title_bar_top="#8cf542", title_bar_bottom="#12a02c",
                            window_background="#eafbe6", title_bar_text="#ffffff",
                            menu_hover_background="#5ce021", link_text="#0a8f22")),
    SkinTheme(8, 18_930, 457_868, "影音风暴 Media Storm",
              dark_palette("#11151f", "#00e5ff", title_bar_top="#232b3d",
                           title_bar_bottom="#07090f", menu_hover_background="#ff2bd6",
                           menu_hover_text="#ffffff"),
              title_style="neon"),
    SkinTheme(9, 13_192, 175_192, "黑色诱人 Alluring Black",
              dark_palette("#0c0c0c", "#c8102e", title_bar_top="#3c3c3c",
                           title_bar_bottom="#000000", title_bar_text="#f2f2f2",
                           window_text="#e6e6e6", label_text="#d9d9d9", link_text="#ff4d6a")),
    SkinTheme(10, 24_409, 196_172, "灰色风格 Grey Style",
              light_palette("#707070", title_bar_top="#a8a8a8", title_bar_bottom="#5a5a5a",
                            window_background="#e3e3e3", title_bar_text="#ffffff",
                            menu_hover_background="#8a8a8a", menu_hover_text="#ffffff"),
              texture="brushed"),
    SkinTheme(11, 30_738, 297_840, "淡蓝风格 Light Blue Style",
              light_palette("#7ec0ee", title_bar_top="#d6eeff", title_bar_bottom="#94cdf4",
                            window_background="#f2f9ff", title_bar_text="#0b3d66",
                            button_text="#0b3d66", menu_hover_text="#0b3d66"),
              texture="dots"),
    SkinTheme(12, 8_321, 198_740, "时尚风格 Fashion Style",
              light_palette("#ff1493", title_bar_top="#262626", title_bar_bottom="#000000",
                            title_bar_text="#ff3ca6", window_background="#fff0f7",
                            window_text="#141414", button_normal="#141414",
                            button_hover="#ff1493", button_pressed="#b80068",
                            button_text="#ffffff", menu_background="#141414",
                            menu_text="#f5f5f5", menu_hover_background="#ff1493",
                            menu_hover_text="#ffffff", menu_separator="#ff1493",
                            border="#000000", label_text="#c2006b"),
              title_style="stripe"),
    SkinTheme(13, 26_370, 275_540, "中国风色 Chinese Colours",
              light_palette("#c8102e", title_bar_top="#d8322a", title_bar_bottom="#8b0000",
                            title_bar_text="#ffd700", window_background="#fbf1dc",
                            window_text="#4a0d0d", button_normal="#b3202a",
                            button_hover="#d6332f", button_pressed="#8b0000",
                            button_text="#ffd966", label_text="#8b0000", link_text="#b8860b",
                            menu_background="#fff6e3", menu_text="#5a0f0f",
                            menu_hover_background="#c8102e", menu_hover_text="#ffd700",
                            menu_separator="#d4af37", border="#b8860b"),
              font_family=SERIF, title_style="gold", texture="lattice"),
    SkinTheme(14, 15_733, 239_620, "Forest", dark_palette("#1b3326", "#7bc47f")),
    SkinTheme(15, 12_105, 310_940, "Sky", light_palette("#3d9be9")),
    SkinTheme(16, 23_603, 280_868, "Lavender", light_palette("#9b87c8"), texture="dots"),
    SkinTheme(17, 20_863, 280_868, "Ruby", light_palette("#9b111e"), title_style="band"),
    SkinTheme(18, 16_746, 298_148, "Sand", light_palette("#b89c6a"), font_family=SERIF),
    SkinTheme(19, 11_676, 483_428, "Mint", light_palette("#3eb489")),
    SkinTheme(20, 17_997, 203_388, "Slate", dark_palette("#2c3640", "#8fb3d9")),
    SkinTheme(21, 12_882, 294_652, "Coral", light_palette("#ff6f4f")),
    SkinTheme(22, 37_461, 1_028_620, "Midnight", dark_palette("#0f1238", "#8c9eff"),
              title_style="neon", texture="stars"),
    SkinTheme(23, 30_958, 283_604, "Olive", light_palette("#6b7b2c"), texture="brushed"),
    SkinTheme(24, 25_715, 380_060, "Plum", dark_palette("#2e1230", "#d883d8"),
              font_size_pt=11),
    SkinTheme(25, 34_523, 414_724, "Amber", light_palette("#e09a00"), texture="lattice"),
    SkinTheme(26, 28_961, 166_400, "Ice", light_palette("#8fd3f0"), texture="stars"),
    SkinTheme(27, 29_447, 328_060, "Sakura", light_palette("#e88aab"), font_family=SERIF,
              texture="dots"),
    SkinTheme(28, 15_562, 181_412, "Steel", light_palette("#5f7384"), title_style="band"),
    SkinTheme(29, 20_738, 263_444, "Aqua", light_palette("#00a9b8"), font_size_pt=9),
    SkinTheme(30, 18_765, 194_716, "Chocolate", dark_palette("#3a2214", "#e0a46a")),
    SkinTheme(31, 31_134, 286_868, "Lemon", light_palette("#d9b800"), texture="blocks"),
    SkinTheme(32, 44_110, 338_828, "Aurora", dark_palette("#0b1e2d", "#45f5a1"),
              title_style="neon", texture="stars"),
    SkinTheme(33, 20_275, 249_044, "Graphite", dark_palette("#262626", "#ff8c1a"),
              title_style="stripe"),
]

assert [t.number for t in THEMES] == list(range(1, 34))
