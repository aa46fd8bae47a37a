"""The tray menu as a user drives it: the page commands open their addresses in the default
browser after their cue, the skin commands restyle the windows after theirs, the English skin
names do nothing, and a page command without any browser still leaves the program running."""

import time
import unittest

from e2e_common import (PAGE_COMMANDS, WINDOWS, ClientTestCase, save_shot, wait_until)

# A look differs from another when more of its pixels change than this, and is the same when
# fewer do (a caption's antialiasing may vary by a pixel or two).
CHANGED = 0.10
UNCHANGED = 0.01


class PageCommands(ClientTestCase):

    def test_each_opens_its_address_after_its_cue(self):
        windows = self.program_windows()
        earlier = len(self.desk.browser_urls())
        for path, address in PAGE_COMMANDS:
            with self.subTest(item=" ▸ ".join(path)):
                asked = len(self.desk.browser_urls())
                moment = self.choose(path)
                urls = self.desk.wait_for_browser(asked + 1)
                self.assertEqual(urls[asked:], [address])
                self.assert_cue(moment, "MenuClickCue")
                wait_until(lambda: not self.desk.popup_menus(), what="the menu to close")
                # The page opens outside: MainWindow and its page stay as they were.
                self.assertTrue(self.desk.is_viewable(self.main))
                self.assertEqual(self.program_windows(), windows)
                self.assert_running()
        time.sleep(1.0)
        self.assertEqual(self.desk.browser_urls()[earlier:], [address for _path, address in PAGE_COMMANDS])

    def test_choosing_twice_asks_twice(self):
        path, address = PAGE_COMMANDS[2]
        for _ in range(2):
            asked = len(self.desk.browser_urls())
            moment = self.choose(path)
            self.assertEqual(self.desk.wait_for_browser(asked + 1)[asked:], [address])
            self.assert_cue(moment, "MenuClickCue")
            self.wait_quiet()


class SkinCommands(ClientTestCase):

    def settled_title_bar(self):
        """The title bar of MainWindow once it has stopped changing."""
        previous = None
        deadline = time.monotonic() + 10
        while True:
            time.sleep(0.25)
            shot = self.title_bar_shot()
            if previous is not None and shot.data == previous.data or time.monotonic() > deadline:
                return shot
            previous = shot

    def test_english_skin_names_do_nothing(self):
        for name, keep_shot in (("Vista", True), ("elegance", False)):
            with self.subTest(item=name):
                before = self.settled_title_bar()
                windows = self.program_windows()

                def photograph_menu():
                    if keep_shot:
                        menus = [self.desk.geometry(m) for m in self.desk.popup_menus()]
                        left = min(m[0] for m in menus) - 10
                        bottom = max(m[1] + m[3] for m in menus) + 10
                        save_shot(self.desk.screenshot((left, 0, self.desk.screen[0] - left, bottom)),
                                  "menu-appearance")
                moment = self.choose(("更换外观", name), before_choice=photograph_menu)
                self.assert_silent(moment, 1.5)
                wait_until(lambda: not self.desk.popup_menus(), what="the menu to close")
                after = self.settled_title_bar()
                self.assertLess(before.difference(after), UNCHANGED)
                self.assertEqual(self.desk.browser_urls(), [])
                self.assertEqual(self.program_windows(), windows)
                self.assert_running()

    def test_three_skins_change_the_look_and_the_default_brings_back_the_first(self):
        first = self.settled_title_bar()
        save_shot(first, "title-bar-skin-5")
        looks = [first]
        for name in ("中国风色", "淡蓝风格", "时尚风格"):
            with self.subTest(item=name):
                moment = self.choose(("更换外观", name))
                self.assert_cue(moment, "SkinChangeCue")
                look = self.settled_title_bar()
                save_shot(look, "title-bar-" + name)
                self.assertGreater(looks[-1].difference(look), CHANGED, "the look did not change")
                looks.append(look)
        moment = self.choose(("更换外观", "默认皮肤"))
        self.assert_cue(moment, "SkinChangeCue")
        back = self.settled_title_bar()
        self.assertLess(first.difference(back), UNCHANGED, "默认皮肤 did not bring back the first look")
        self.assertEqual(self.desk.browser_urls(), [])
        self.assert_running()


class WithoutDefaultBrowser(ClientTestCase):
    """No program of the desktop takes web addresses."""

    desktop = dict(browser=False)

    def test_page_command_plays_its_cue_and_the_program_goes_on(self):
        windows = self.program_windows()
        moment = self.choose(PAGE_COMMANDS[0][0])
        self.assert_cue(moment, "MenuClickCue")
        time.sleep(1.0)
        self.assert_running()
        # No message of any kind: the program's windows are those it had.
        self.assertEqual(self.program_windows(), windows)
        self.assertEqual(self.desk.browser_urls(), [])
        # And it goes on answering its menu.
        path, caption, _size = WINDOWS["about"]
        self.choose(path)
        self.client.window_titled(caption)
        self.assert_running()


if __name__ == "__main__":
    unittest.main()
