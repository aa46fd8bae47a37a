// Every bound item of TrayMenu: its cue first, then its one action, nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tray_menu.h"
#include "tests/fakes/recording_desktop.h"

namespace lx {
namespace {

using Calls = std::vector<std::string>;

// Returns the first item whose text matches. When none does, it records a non-fatal failure and
// still returns the menu's front entry so a reference can be handed back.
const MenuItem& ItemNamed(std::string_view text) {
  for (const MenuItem& item : TrayMenu())
    if (item.text == text) return item;
  ADD_FAILURE() << "no menu item " << text;
  return TrayMenu().front();
}

// The expected behaviour of one bound item: the cue that must play first and at most one recorded
// action after it.
struct CommandCase {
  const char* item;
  const char* cue;
  const char* action;  // null: the cue is the whole command
};

const std::string kCueMenu = "PlayWaveFromMemory(MenuClickCue)";

// The 25 bound items. Cue names are the recorded argument of PlayWaveFromMemory and actions are
// the exact recorded text. The three entries with a null action only play the menu cue, so they
// must record nothing else.
const CommandCase kCommands[] = {
    {"官方网站", "MenuClickCue", "OpenInDefaultBrowser(http://www.lanxi.example)"},
    {"会员中心", "MenuClickCue", "OpenInDefaultBrowser(http://www.lanxi.example/user/index.asp)"},
    {"反馈建议", "MenuClickCue", "OpenInDefaultBrowser(http://www.lanxi.example/gbook.asp)"},
    {"舞曲定制", "MenuClickCue", "OpenInDefaultBrowser(http://lanxi.example/ruanwen/ywjg.asp)"},
    {"直接联系岚汐", "MenuClickCue",
     "OpenInDefaultBrowser(http://wpa.qq.com/msgrd?v=3&uin=10000001&site=qq&menu=yes)"},
    {"官方腾讯微博", "MenuClickCue", "OpenInDefaultBrowser(http://t.qq.com/lanxi_example)"},
    {"官方新浪微博", "MenuClickCue", "OpenInDefaultBrowser(http://weibo.com/lanxi)"},
    {"官方下载", "MenuClickCue",
     "OpenInDefaultBrowser(http://www.lanxi.example/lanxi_beta1.1/lanxi_down.html)"},
    {"关于我们", "MenuClickCue", "LoadWindow(AboutWindow, MainWindow, yes)"},
    {"咨询岚汐作者", "MenuClickCue", "LoadWindow(SupportWindow, MainWindow, yes)"},
    {"更新升级", "MenuClickCue", "LoadWindow(UpdateWindow, MainWindow, yes)"},
    {"咨询帮助", "MenuClickCue", nullptr},
    {"版本更新", "MenuClickCue", nullptr},
    {"更换外观", "MenuClickCue", nullptr},
    {"中国风色", "SkinChangeCue", "ApplySkin(13)"},
    {"淡蓝风格", "SkinChangeCue", "ApplySkin(11)"},
    {"时尚风格", "SkinChangeCue", "ApplySkin(12)"},
    {"灰色风格", "SkinChangeCue", "ApplySkin(10)"},
    {"黑色诱人", "SkinChangeCue", "ApplySkin(9)"},
    {"影音风暴", "SkinChangeCue", "ApplySkin(8)"},
    {"积木棕色", "SkinChangeCue", "ApplySkin(6)"},
    {"炫绿色彩", "SkinChangeCue", "ApplySkin(7)"},
    {"蓝色经典", "SkinChangeCue", "ApplySkin(1)"},
    {"默认皮肤", "SkinChangeCue", "ApplySkin(5)"},
    {"退出系统", "ExitPromptCue", "LoadWindow(ExitConfirmWindow, MainWindow, yes)"},
};

// Builds the expected calls, cue first and then the action if there is one; for example, the
// ApplySkin(13) case gives {"PlayWaveFromMemory(SkinChangeCue)", "ApplySkin(13)"}.
Calls Expected(const CommandCase& c) {
  Calls calls{std::string("PlayWaveFromMemory(") + c.cue + ")"};
  if (c.action) calls.push_back(c.action);
  return calls;
}

TEST(MenuCommands, EachBoundItemStartsItsCueThenDoesItsOneAction) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.item);
    const MenuItem& item = ItemNamed(c.item);
    // Stops this case before calling through a null handler.
    ASSERT_NE(item.onSelected, nullptr);
    testing::RecordingDesktop desktop;
    item.onSelected(desktop.shell);
    EXPECT_EQ(desktop.calls, Expected(c));
  }
}

// Both selections share one desktop, so the log must be exactly the single-selection sequence
// twice. This shows that no handler keeps state that skips or changes a second run.
TEST(MenuCommands, ChoosingAnItemTwiceRepeatsCueAndAction) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.item);
    testing::RecordingDesktop desktop;
    ItemNamed(c.item).onSelected(desktop.shell);
    ItemNamed(c.item).onSelected(desktop.shell);
    Calls twice = Expected(c);
    const Calls once = Expected(c);
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(desktop.calls, twice);
  }
}

// Sorting both name lists and comparing them checks set equality both ways: an extra bound item or
// an unbound listed one fails. Menu order is left to the tree test.
TEST(MenuCommands, ExactlyTheTwentyFiveCommandsAreBound) {
  std::vector<std::string> bound;
  for (const MenuItem& item : TrayMenu())
    if (item.onSelected) bound.emplace_back(item.text);
  std::vector<std::string> expected;
  for (const CommandCase& c : kCommands) expected.emplace_back(c.item);
  std::sort(bound.begin(), bound.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bound, expected);
}

}  // namespace
}  // namespace lx
