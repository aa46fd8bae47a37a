"""Starting the program, as a user sees it: the page in MainWindow, the caption, the tray icon and
what it answers to, the skin engine library beside the program, hiding by the frame, and the end
of the program when there is no tray."""

import os
import subprocess
import time
import unittest

from e2e_common import (CAPTION, ENGINE_LIBRARY, MAIN_GROUND, START_PAGE, ClientTestCase, lxdesk, save_shot,
                        wait_until)


class StartsIntoTheServicePage(ClientTestCase):
    """A full desktop: X, session bus, tray host, sound server, proxy and default browser."""

    def test_main_window_shows_the_start_page(self):
        # The page came from the start address itself, through the proxy, and its script ran.
        first = self.desk.requests()[0]
        self.assertEqual((first["method"], first["url"]), ("GET", START_PAGE))
        self.assertIn("/callback", self.callback["url"])
        self.assertTrue(self.desk.is_viewable(self.main))
        # The page fills what the window shows of WebView.
        shot = wait_until(lambda: (lambda s: s if s.fraction_near(lxdesk.PAGE_COLOUR) > 0.6 else None)(
            self.desk.window_shot(self.main)), what="the page's colour in MainWindow")
        save_shot(self.desk.screenshot(), "client-started")
        self.assertGreater(shot.fraction_near(lxdesk.PAGE_COLOUR), 0.6)
        # WebView stands at the client area's top-left corner and is larger than the client
        # area, so none of the window's own magenta ground shows anywhere.
        self.assertEqual(shot.count(MAIN_GROUND, 6), 0, "the window's ground shows around WebView at %r"
                         % (shot.bounding_box(MAIN_GROUND, 6),))
        # WebView is larger than the window and not fitted to it: the page is laid out at its
        # stored size, 912 x 616, whatever the window's size.
        self.assertIn("w=912&h=616", self.callback["url"])

    def test_caption_is_stored_text(self):
        self.assertEqual(self.desk.window_title(self.main), CAPTION)
        # Runs of 12 and 13 spaces, untrimmed: the caption holds them byte for byte.
        self.assertIn(" " * 12, self.desk.window_title(self.main))
        self.assertEqual(self.desk.window_class(self.main)[0], "lanxi-music")

    def test_main_window_has_its_stored_size(self):
        _x, _y, width, height = self.desk.geometry(self.main)
        self.assertEqual((width, height), (863, 583))

    def test_tray_icon_stands_in_the_tray_host(self):
        self.assertTrue(self.desk.is_embedded(self.icon))
        _x, _y, width, height = self.desk.geometry(self.icon)
        self.assertGreaterEqual(min(width, height), 16)
        save_shot(self.desk.screenshot((self.desk.screen[0] - 200, 0, 200, 40)), "tray-icon")

    def test_skin_engine_library_stands_hidden_beside_the_program(self):
        path = os.path.join(self.client.dir, ENGINE_LIBRARY)
        self.assertTrue(os.path.isfile(path), "no %s beside the program: %s" % (ENGINE_LIBRARY,
                                                                                 os.listdir(self.client.dir)))
        attribute = subprocess.run(["getfattr", "--only-values", "-n", "user.DOSATTRIB", path],
                                   capture_output=True, stdin=subprocess.DEVNULL)
        self.assertEqual(attribute.stdout, b"0x2", attribute.stderr)
        with open(path, "rb") as f:
            self.assertEqual(f.read(4), b"\x7fELF")
        symbols = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True,
                                 stdin=subprocess.DEVNULL).stdout.decode()
        self.assertIn("SkinH_AttachRes", symbols.split())

    def test_right_click_pops_up_the_menu_and_leaves_the_window(self):
        self.ensure_main_shown()
        self.assertEqual(self.desk.popup_menus(), [])
        menus = self.pop_up_menu()
        self.assertEqual(len(menus), 1)
        owner = self.desk.x()
        with owner as x:
            pids = x.cardinals(menus[0], "_NET_WM_PID")
        if pids:
            self.assertEqual(pids, [self.client.pid])
        self.assertTrue(self.desk.is_viewable(self.main))
        self.close_menus()
        self.assert_running()

    def test_closing_by_the_frame_hides_and_the_tray_brings_it_back(self):
        self.ensure_main_shown()
        self.desk.close_window(self.main)
        wait_until(lambda: not self.desk.is_viewable(self.main), what="MainWindow to hide")
        time.sleep(0.5)
        self.assert_running()
        self.wait_quiet()
        clicked = time.monotonic()
        # Neither a single left click nor a middle click shows it or pops the menu up.
        for button, repeat in ((1, 1), (2, 1)):
            self.desk.click(self.icon, 8, 8, button=button, repeat=repeat)
            time.sleep(1.0)
            self.assertFalse(self.desk.is_viewable(self.main), "button %d showed the window" % button)
            self.assertEqual(self.desk.popup_menus(), [], "button %d popped a menu up" % button)
        # A right click pops the menu up and leaves the window hidden.
        self.pop_up_menu()
        time.sleep(0.3)
        self.assertFalse(self.desk.is_viewable(self.main))
        self.close_menus()
        # A double click shows it again, page and all.
        self.desk.click(self.icon, 8, 8, button=1, repeat=2)
        wait_until(lambda: self.desk.is_viewable(self.main), what="MainWindow to show again")
        self.assertEqual(self.desk.window_title(self.main), CAPTION)
        wait_until(lambda: self.desk.window_shot(self.main).fraction_near(lxdesk.PAGE_COLOUR) > 0.6,
                   what="the page to show again")
        # No tray event plays a cue.
        self.assert_silent(clicked, time.monotonic() - clicked + 0.5)
        self.assert_running()

    def test_start_plays_no_cue(self):
        # MainWindow's own short sound may play; none of the four cues does.
        heard = [b for b in self.desk.bursts(self.client.started) if b.start < self.ready]
        self.assertEqual([b for b in heard if lxdesk.closest_clip(b, self.clips)[0][0] != "MainWindowSound"], [],
                         "sounds at start: %r" % heard)


class ArgumentsChangeNothing(ClientTestCase):
    arguments = ("--help", "--version", "-v", "http://other.example/elsewhere", "/no/such/file", "皮肤")

    def test_starts_as_without_arguments(self):
        self.assertEqual([r["url"] for r in self.desk.requests()][0], START_PAGE)
        self.assertFalse([r for r in self.desk.requests() if "other.example" in r["url"]])
        self.assertEqual(self.desk.window_title(self.main), CAPTION)
        self.assertTrue(self.desk.is_embedded(self.icon))
        self.assertTrue(os.path.isfile(os.path.join(self.client.dir, ENGINE_LIBRARY)))
        self.assertEqual(self.desk.browser_urls(), [])
        self.assert_running()


class WithoutTrayOrSoundServer(ClientTestCase):
    """No tray host and no sound server: the program still starts; closing its window ends it."""

    desktop = dict(tray=False, sound=False)

    def test_starts_shows_the_page_and_ends_when_closed(self):
        self.assertEqual(self.desk.requests()[0]["url"], START_PAGE)
        self.assertEqual(self.desk.window_title(self.main), CAPTION)
        wait_until(lambda: self.desk.window_shot(self.main).fraction_near(lxdesk.PAGE_COLOUR) > 0.6,
                   what="the page's colour in MainWindow")
        time.sleep(0.5)
        self.assert_running()
        self.desk.close_window(self.main)
        self.assertEqual(self.client.wait_exit(10), 0, self.client.describe())


if __name__ == "__main__":
    unittest.main()
