"""Checks of the private desktop itself, so that a broken machine (no tray host, no sound server,
a browser setting that GIO ignores) shows up as such and not as a fault of the program."""

import os
import time
import unittest
import urllib.error
import urllib.request

import lxdesk
from lxdesk import Desktop, Image

SOURCE_DIR = os.environ.get("LX_SOURCE_DIR") or os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOUNDS = os.path.join(SOURCE_DIR, "resources", "sounds")
CLIPS = {"menu": "menu_click.wav", "skin": "skin_change.wav", "prompt": "exit_prompt.wav",
         "confirm": "exit_confirm.wav"}


class Pictures(unittest.TestCase):

    def picture(self, rows):
        """An Image from rows of colours."""
        return Image(len(rows[0]), len(rows), b"".join(bytes(c) for row in rows for c in row))

    def test_counts_boxes_and_differences(self):
        red, blue, black = (250, 0, 0), (0, 0, 255), (0, 0, 0)
        image = self.picture([[black, black, black, black],
                              [black, red, red, black],
                              [black, (244, 6, 3), blue, black]])
        cases = [  # colour, tolerance, count, bounding box
            (red, 0, 2, (1, 1, 2, 1)),
            (red, 8, 3, (1, 1, 2, 2)),
            (blue, 0, 1, (2, 2, 1, 1)),
            ((0, 255, 0), 8, 0, None),
        ]
        for colour, tolerance, count, box in cases:
            with self.subTest(colour=colour, tolerance=tolerance):
                self.assertEqual(image.count(colour, tolerance), count)
                self.assertEqual(image.bounding_box(colour, tolerance), box)
        other = self.picture([[black] * 4, [black, red, red, black], [black, black, blue, black]])
        self.assertAlmostEqual(image.difference(other), 1 / 12)
        self.assertEqual(image.difference(image), 0.0)
        self.assertEqual(image.crop(1, 1, 2, 2).pixel(1, 1), blue)

    def test_finds_a_template_only_where_it_stands_whole(self):
        a, b, c = (1, 2, 3), (4, 5, 6), (7, 8, 9)
        image = self.picture([[c, a, b, c], [c, b, a, c], [a, b, c, c]])
        self.assertEqual(image.find(self.picture([[a, b], [b, a]])), (1, 0))
        self.assertEqual(image.find(self.picture([[b, a], [b, c]])), (1, 1))
        self.assertIsNone(image.find(self.picture([[a, b], [a, b]])))

    def test_reads_the_carried_button_pictures(self):
        path = os.path.join(SOURCE_DIR, "resources", "pictures", "cancel_1.bmp")
        with open(path, "rb") as f:
            image = Image.from_bmp(f.read())
        self.assertEqual((image.width, image.height), (47, 25))
        self.assertEqual(image.png()[:8], b"\x89PNG\r\n\x1a\n")


class FullDesktop(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.desk = Desktop().__enter__()
        cls.addClassCleanup(cls.desk.__exit__, None, None, None)
        cls.desk.wait_sound_ready()

    def test_display_and_tray_host(self):
        self.assertTrue(self.desk.display.startswith(":"))
        with self.desk.x() as x:
            self.assertTrue(x.selection_owner("_NET_SYSTEM_TRAY_S0"))
        shot = self.desk.screenshot()
        self.assertEqual((shot.width, shot.height), lxdesk.SCREEN_SIZE)

    def test_proxy_answers_for_every_host_and_records(self):
        opener = urllib.request.build_opener(urllib.request.ProxyHandler(
            {"http": "http://127.0.0.1:%d" % self.desk.proxy.port}))
        page = opener.open(lxdesk.START_PAGE, timeout=10).read().decode()
        self.assertIn("/callback", page)
        with self.assertRaises(urllib.error.HTTPError) as missing:
            opener.open("http://elsewhere.example/a?b=1", timeout=10)
        self.assertEqual(missing.exception.code, 404)
        urls = [r["url"] for r in self.desk.requests()]
        self.assertEqual(urls[-2:], [lxdesk.START_PAGE, "http://elsewhere.example/a?b=1"])

    def test_default_browser_records_the_exact_address(self):
        address = "http://x.example/a?v=3&uin=1&site=qq&menu=yes"
        asked = len(self.desk.browser_urls())
        self.desk.run(["gio", "open", address])
        self.assertEqual(self.desk.wait_for_browser(asked + 1)[asked:], [address])

    def test_recorded_sound_is_told_apart(self):
        clips = {name: lxdesk.wav_envelope(os.path.join(SOUNDS, f)) for name, f in CLIPS.items()}
        for name, f in CLIPS.items():
            with self.subTest(clip=name):
                moment = time.monotonic()
                self.desk.run(["paplay", os.path.join(SOUNDS, f)])
                burst = self.desk.wait_for_sound(moment)
                self.assertLess(burst.start - moment, 1.0)
                self.assertEqual(lxdesk.closest_clip(burst, clips)[0][0], name)
        moment = time.monotonic()
        self.assertEqual(self.desk.silent_after(moment, 0.5), [])


class Teardown(unittest.TestCase):

    def test_everything_started_is_stopped_and_removed(self):
        with Desktop() as desk:
            procs = list(desk.procs) + [desk.recorder.proc]
            self.assertTrue(all(p.poll() is None for p in procs))
            tmp = desk.tmp
        self.assertTrue(all(p.poll() is not None for p in procs))
        self.assertFalse(os.path.exists(tmp))

    def test_without_browser_no_program_takes_web_addresses(self):
        with Desktop(display=False, tray=False, sound=False, proxy=False, browser=False) as desk:
            result = desk.run(["gio", "open", "http://x.example/"], check=False)
            self.assertNotEqual(result.returncode, 0)
            self.assertEqual(desk.browser_urls(), [])

    def test_a_failed_start_stops_what_had_started(self):
        desk = Desktop(tray=True, display=False)  # a tray host needs a display
        with self.assertRaises(lxdesk.HarnessError):
            desk.__enter__()
        self.assertTrue(desk.procs)  # the sound server had started
        self.assertTrue(all(p.poll() is not None for p in desk.procs))
        self.assertFalse(os.path.exists(desk.tmp))


if __name__ == "__main__":
    unittest.main()
