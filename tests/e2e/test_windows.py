"""The program's own windows as a user meets them: the three information windows opened from the
menu, the link in UpdateWindow, and the way out through the exit confirmation."""

import os
import time
import unittest

from e2e_common import (SOURCE_DIR, UPDATE_PAGE, WINDOWS, ClientTestCase, lxdesk, save_shot, wait_until)

GREEN_TEXT = (0x00, 0x80, 0x00)
LINK_BLUE = (0x00, 0x00, 0xFF)


def carried_picture(name):
    with open(os.path.join(SOURCE_DIR, "resources", "pictures", name), "rb") as f:
        return lxdesk.Image.from_bmp(f.read())


class WindowTestCase(ClientTestCase):

    def open_window(self, name, cue="MenuClickCue"):
        """Chooses the window's command and returns the window once it shows, after its cue."""
        path, caption, size = WINDOWS[name]
        moment = self.choose(path)
        self.assert_cue(moment, cue)
        window = self.client.window_titled(caption)
        wait_until(lambda: self.desk.geometry(window)[2:] == size,
                   what="%s at its stored size %r (has %r)" % (name, size, self.desk.geometry(window)))
        return window

    def shown(self, name):
        _path, caption, _size = WINDOWS[name]
        return [w for w in self.program_windows() if self.desk.window_title(w) == caption]

    def parent_of(self, window):
        with self.desk.x() as x:
            return x.cardinals(window, "WM_TRANSIENT_FOR")

    def client_point(self, window, origin, left, top, width, height):
        """The middle of a control at its stored place, in the window's coordinates."""
        return origin[0] + left + width // 2, origin[1] + top + height // 2


class InformationWindows(WindowTestCase):

    def test_each_opens_over_main_window_after_its_cue(self):
        for name in ("about", "support", "update"):
            with self.subTest(window=name):
                self.ensure_main_shown()
                for earlier in self.shown(name):  # left open by another test: start afresh
                    self.desk.close_window(earlier)
                wait_until(lambda: not self.shown(name), what="the window to close")
                before = self.program_windows()
                window = self.open_window(name)
                self.assertEqual(self.program_windows(), before | {window})
                self.assertEqual(self.parent_of(window), [self.main])
                self.assertEqual(self.desk.browser_urls(), [])
                self.assertTrue(self.desk.is_viewable(self.main))
                self.desk.park_pointer()
                time.sleep(0.5)
                shot = self.desk.window_shot(window)
                save_shot(shot, name + "-window")
                # Not an empty frame: its pictures or texts show.
                self.assertGreater(len(set(shot.data[i:i + 3] for i in range(0, len(shot.data), 3 * 7))), 20)
                self.assert_running()

    def test_update_window_shows_its_texts_and_its_link_opens_the_update_page(self):
        origin = self.client_origin()
        window = (self.shown("update") or [self.open_window("update")])[0]
        self.wait_quiet()
        self.desk.park_pointer()
        time.sleep(0.3)
        shot = self.desk.window_shot(window)
        client = shot.crop(origin[0], origin[1], shot.width, shot.height)
        # The two labels in green, the link's caption in blue.
        self.assertGreater(client.count(GREEN_TEXT, 24), 40, "no green label text")
        link = client.crop(163, 77, 84, 34)
        self.assertGreater(link.count(LINK_BLUE, 24), 20, "no blue link text at the link's place")
        x, y = self.client_point(window, origin, 163, 77, 84, 34)
        moment = time.monotonic()
        self.desk.click(window, x, y)
        self.assertEqual(self.desk.wait_for_browser(1), [UPDATE_PAGE])
        self.assert_silent(moment, 1.5)
        self.assertTrue(self.desk.is_viewable(window), "UpdateWindow closed")
        self.assert_running()

    def test_closing_a_window_by_its_frame_runs_nothing(self):
        window = (self.shown("about") or [self.open_window("about")])[0]
        self.wait_quiet()
        asked = self.desk.browser_urls()
        moment = time.monotonic()
        self.desk.close_window(window)
        wait_until(lambda: not self.shown("about"), what="AboutWindow to close")
        self.assert_silent(moment, 1.0)
        self.assertTrue(self.desk.is_viewable(self.main))
        self.assertEqual(self.desk.browser_urls(), asked)
        self.assert_running()
        # It can be opened again.
        self.open_window("about")


class ExitConfirmation(WindowTestCase):

    def test_cancel_goes_on_and_confirm_ends_with_code_0(self):
        origin = self.client_origin()
        window = self.open_window("exit", cue="ExitPromptCue")
        self.assertEqual(self.parent_of(window), [self.main])
        self.desk.park_pointer()
        time.sleep(0.5)
        shot = self.desk.window_shot(window)
        save_shot(shot, "exit-window")
        # Both picture buttons stand at their stored places, showing their first images.
        for picture, (left, top) in (("confirm_1.bmp", (160, 72)), ("cancel_1.bmp", (241, 73))):
            with self.subTest(button=picture):
                found = shot.find(carried_picture(picture))
                self.assertIsNotNone(found, "%s is not shown" % picture)
                self.assertLessEqual(abs(found[0] - origin[0] - left), 2, (found, origin))
                self.assertLessEqual(abs(found[1] - origin[1] - top), 2, (found, origin))

        # Cancel: its cue, the window goes, the program runs on.
        self.wait_quiet()
        moment = time.monotonic()
        self.desk.click(window, *self.client_point(window, origin, 241, 73, 47, 25))
        self.assert_cue(moment, "ExitPromptCue")
        wait_until(lambda: not self.shown("exit"), what="ExitConfirmWindow to go")
        time.sleep(1.0)
        self.assert_running()
        self.assertTrue(self.desk.is_viewable(self.main))

        # Again, and confirm: its cue, and the end with code 0 about half a second later.
        window = self.open_window("exit", cue="ExitPromptCue")
        self.wait_quiet()
        moment = time.monotonic()
        self.desk.click(window, *self.client_point(window, origin, 160, 72, 47, 25))
        code, ended = self.client.exit_time(10)
        self.assertEqual(code, 0, self.client.describe())
        self.assertTrue(0.4 <= ended - moment <= 5.0, "ended %.2f s after the click" % (ended - moment))
        self.assert_cue(moment, "ExitConfirmCue")


if __name__ == "__main__":
    unittest.main()
