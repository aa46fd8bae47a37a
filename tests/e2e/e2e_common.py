"""What the end-to-end tests share: the build's values, the tray menu as the user walks it, the
cues as the sound server should hear them, and a test case that starts the program in a private
desktop (tests/support/lxdesk.py) once per class.

Environment (set by CTest, see CMakeLists.txt beside this file):
  LX_MUSIC_EXE       the built executable (required)
  LX_SOURCE_DIR      the source tree, for the carried sounds and pictures
  LX_SCREENSHOT_DIR  where screenshots are saved (optional)
  LX_SERVICE_HOST, LX_COMPANY_NAME, LX_TENCENT_MICROBLOG_ACCOUNT, LX_CONTACT_ACCOUNT: the build's values
"""

import contextlib
import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

import lxdesk  # noqa: E402
from lxdesk import Desktop, HarnessError, wait_until  # noqa: E402,F401

SOURCE_DIR = os.environ.get("LX_SOURCE_DIR") or os.path.normpath(os.path.join(HERE, "..", ".."))
SCREENSHOT_DIR = os.environ.get("LX_SCREENSHOT_DIR")

HOST = os.environ.get("LX_SERVICE_HOST") or "www.lanxi.example"
DOMAIN = HOST[len("www."):]
COMPANY = os.environ.get("LX_COMPANY_NAME") or "岚汐示例网络工作室"
TENCENT_ACCOUNT = os.environ.get("LX_TENCENT_MICROBLOG_ACCOUNT") or "lanxi_example"
CONTACT_ACCOUNT = os.environ.get("LX_CONTACT_ACCOUNT") or "10000001"

START_PAGE = "http://%s/lanxi_beta1.1" % HOST
CAPTION = "岚汐音乐客户端 LX Beta1.1" + " " * 12 + COMPANY + " " * 13 + HOST
TRAY_CLASS = "lanxi-music"
MAIN_GROUND = (0xFF, 0x00, 0xFF)  # MainWindow's own background colour
ENGINE_LIBRARY = "SkinH_EL.dll"

# The popped-up menu, as the keyboard walks it: the separator at the top is skipped by the keys,
# so the first Down selects the first command.
TOP_ENTRIES = ["官方网站", "会员中心", "反馈建议", "舞曲定制", "关于我们", "咨询帮助", "版本更新", "更换外观",
               "退出系统"]
ENGLISH_SKINS = ["Vista", "compact", "office2007", "darkroyale", "dogmax", "xmp", "Xenes", "wish", "storm",
                 "royale", "qqgame", "pixos", "ouframe", "longhorn", "insomnia", "homestead", "hlong", "gem",
                 "enjoy", "elegance"]
SKIN_COMMANDS = ["中国风色", "淡蓝风格", "时尚风格", "灰色风格", "黑色诱人", "影音风暴", "积木棕色", "炫绿色彩",
                 "蓝色经典", "默认皮肤"]
SUBMENUS = {
    "咨询帮助": ["咨询岚汐作者", "直接联系岚汐", "官方腾讯微博", "官方新浪微博"],
    "版本更新": ["更新升级", "官方下载"],
    "更换外观": ENGLISH_SKINS + SKIN_COMMANDS,
}

# The eight page commands and the address each must hand to the default browser.
PAGE_COMMANDS = [
    (("官方网站",), "http://%s" % HOST),
    (("会员中心",), "http://%s/user/index.asp" % HOST),
    (("反馈建议",), "http://%s/gbook.asp" % HOST),
    (("舞曲定制",), "http://%s/ruanwen/ywjg.asp" % DOMAIN),
    (("咨询帮助", "直接联系岚汐"), "http://wpa.qq.com/msgrd?v=3&uin=%s&site=qq&menu=yes" % CONTACT_ACCOUNT),
    (("咨询帮助", "官方腾讯微博"), "http://t.qq.com/%s" % TENCENT_ACCOUNT),
    (("咨询帮助", "官方新浪微博"), "http://weibo.com/lanxi"),
    (("版本更新", "官方下载"), "http://%s/lanxi_beta1.1/lanxi_down.html" % HOST),
]
UPDATE_PAGE = "http://%s/lanxi_beta1.1/gxsj.html" % HOST

# The information windows: the command that opens each, its caption and its whole-window size.
WINDOWS = {
    "about": (("关于我们",), "岚汐音乐客户端 LX Beta1.1 正式版", (403, 276)),
    "support": (("咨询帮助", "咨询岚汐作者"), "岚汐音乐客户端咨询帮助客服LX Beta1.1", (480, 165)),
    "update": (("版本更新", "更新升级"), "岚汐音乐客户端版本更新升级", (380, 159)),
    "exit": (("退出系统",), "Hello 您确认退出岚汐音乐客户端 ？", (480, 165)),
}

# Every clip the program carries, so that a heard sound can be told apart from all the others.
CLIP_FILES = {
    "MenuClickCue": "menu_click.wav",
    "SkinChangeCue": "skin_change.wav",
    "ExitPromptCue": "exit_prompt.wav",
    "ExitConfirmCue": "exit_confirm.wav",
    "MainWindowSound": "main_window.wav",
}


def clip_envelopes():
    return {name: lxdesk.wav_envelope(os.path.join(SOURCE_DIR, "resources", "sounds", f))
            for name, f in CLIP_FILES.items()}


def keys_to(path):
    """The keys that walk the popped-up menu to an item, split where a submenu opens:
    (keys up to and including the one that opens the submenu, keys within the submenu)."""
    first = ["Down"] * (TOP_ENTRIES.index(path[0]) + 1)
    if len(path) == 1:
        return first, []
    return first + ["Right"], ["Down"] * SUBMENUS[path[0]].index(path[1])


def executable():
    exe = os.environ.get("LX_MUSIC_EXE")
    if not exe:
        raise HarnessError("LX_MUSIC_EXE is not set: run the tests through CTest")
    if not os.path.isfile(exe):
        raise HarnessError("the executable %s has not been built" % exe)
    return exe


def save_shot(image, name):
    """Keeps a screenshot where LX_SCREENSHOT_DIR says, if it says anywhere."""
    if SCREENSHOT_DIR:
        image.save(os.path.join(SCREENSHOT_DIR, name + ".png"))


class ClientTestCase(unittest.TestCase):
    """Starts a private desktop and the program in it once for the class. Subclasses set
    `desktop` (switches for Desktop) and `arguments` (the program's command line)."""

    desktop = {}
    arguments = ()
    clips = None

    @classmethod
    def setUpClass(cls):
        stack = contextlib.ExitStack()
        cls.addClassCleanup(stack.close)
        cls.desk = stack.enter_context(Desktop(start_page=START_PAGE, **cls.desktop))
        if ClientTestCase.clips is None:
            ClientTestCase.clips = clip_envelopes()
        cls.client = cls.desk.start_client(executable(), args=cls.arguments)
        try:
            cls.callback = cls.desk.wait_for_callback()
            if cls.desk.recorder:
                cls.desk.wait_sound_ready()
            cls.main = cls.client.window_titled(CAPTION)
            cls.icon = cls.desk.tray_icon(TRAY_CLASS) if cls.desk.want["tray"] else None
        except HarnessError as error:
            raise HarnessError("%s\n%s" % (error, cls.client.describe())) from None
        cls.ready = time.monotonic()  # the program has started: page, caption and icon stand

    def tearDown(self):
        outcome = getattr(self, "_outcome", None)
        if outcome is not None and not getattr(outcome, "success", True):
            sys.stderr.write("\n--- program output (%s) ---\n%s\n" % (self.id(), self.client.log()[-4000:]))

    # -- the program's state -----------------------------------------------------------------

    def assert_running(self):
        self.assertTrue(self.client.alive(), "the program ended: " + self.client.describe())

    def program_windows(self):
        """The program's mapped top-level windows that are not popups."""
        return set(self.desk.toplevels(pid=self.client.pid, override_redirect=False))

    def ensure_main_shown(self):
        if not self.desk.is_viewable(self.main):
            self.desk.click(self.icon, 8, 8, button=1, repeat=2)
            wait_until(lambda: self.desk.is_viewable(self.main), what="MainWindow shown again")

    def client_origin(self):
        """Where the client area of MainWindow begins inside the window: below the title bar, the
        first row and column that show either the page (WebView stands at 0, 0 of the client
        area) or the window's own magenta ground."""
        shot = self.desk.window_shot(self.main)
        middle = shot.width // 2

        def client(pixel):
            return self._is_page(pixel) or self._near(pixel, MAIN_GROUND)
        top = next((y for y in range(shot.height) if client(shot.pixel(middle, y))), None)
        self.assertIsNotNone(top, "neither page nor ground shows in MainWindow")
        left = next(x for x in range(shot.width) if client(shot.pixel(x, top + 1)))
        return left, top

    @staticmethod
    def _near(pixel, colour, tolerance=6):
        return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))

    @classmethod
    def _is_page(cls, pixel):
        return cls._near(pixel, lxdesk.PAGE_COLOUR)

    def title_bar_shot(self):
        left, top = self.client_origin()
        shot = self.desk.window_shot(self.main)
        return shot.crop(0, 0, shot.width, top)

    # -- the tray menu -----------------------------------------------------------------------

    def pop_up_menu(self):
        self.assertEqual(self.desk.popup_menus(), [], "a menu is already open")
        self.desk.click(self.icon, 8, 8, button=3)
        return wait_until(self.desk.popup_menus, what="the tray menu to pop up")

    def choose(self, path, before_choice=None):
        """Pops the menu up and chooses the item at `path` with the keyboard. Where a submenu
        opens, waits until any sound its header starts has died away, so that what sounds after
        the choice is the choice's own. Returns the time of the choosing key."""
        self.pop_up_menu()
        to_header, in_submenu = keys_to(path)
        opened = time.monotonic()
        self.desk.key(*to_header)
        if len(path) > 1:
            wait_until(lambda: len(self.desk.popup_menus()) >= 2, what="the submenu %s to open" % path[0])
            self.wait_quiet()
            # Whether a submenu header's command runs when its submenu opens is the desktop's
            # affair; if it runs, what it plays is MenuClickCue.
            if self.desk.recorder:
                for burst in self.desk.bursts(opened):
                    if burst.start >= opened:
                        self.assertEqual(lxdesk.closest_clip(burst, self.clips)[0][0], "MenuClickCue",
                                         "opening %s sounded %r" % (path[0], burst))
        if in_submenu:
            self.desk.key(*in_submenu)
        if before_choice:
            before_choice()
        time.sleep(0.15)
        moment = time.monotonic()
        self.desk.key("Return")
        return moment

    def close_menus(self):
        if self.desk.popup_menus():
            self.desk.key("Escape", "Escape", "Escape")
        wait_until(lambda: not self.desk.popup_menus(), what="the menu to close")

    # -- sound -------------------------------------------------------------------------------

    def wait_quiet(self, quiet=0.3, timeout=10):
        """Waits until nothing has sounded for `quiet` seconds."""
        rec = self.desk.recorder
        if rec is None:
            return
        start = time.monotonic()

        def calm():
            # The recording must cover `quiet` seconds from now on, so that a sound that is
            # only about to start is not missed.
            now = rec.now_recorded()
            if now < start + quiet:
                return False
            return all(b.end < now - quiet for b in self.desk.bursts(now - quiet - 1.5))
        wait_until(calm, timeout, what="the sound to die away")

    def assert_cue(self, since, name):
        """Asserts that the next sound after `since` is the carried clip `name`."""
        burst = self.desk.wait_for_sound(since)
        self.assertLess(burst.start - since, 3.0, "the cue came late: %r" % burst)
        ranked = lxdesk.closest_clip(burst, self.clips)
        self.assertEqual(ranked[0][0], name, "heard %r, closest clips %r" % (burst, ranked))
        return burst

    def assert_silent(self, since, duration=1.5):
        heard = self.desk.silent_after(since, duration)
        self.assertEqual(heard, [], "sound after %.2f s: %r" % (duration, heard))
