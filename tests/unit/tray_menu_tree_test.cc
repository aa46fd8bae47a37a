// The shape of TrayMenu as the popup shows it, and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/tray_menu.h"
#include "tests/unit/gbk.h"

namespace lx {
namespace {

// The entries directly under the item at `index`, by the nearest-parent rule of the list.
std::vector<std::string> ChildrenOf(std::size_t index) {
  const auto menu = TrayMenu();
  std::vector<std::string> children;
  for (std::size_t i = index + 1; i < menu.size() && menu[i].depth > menu[index].depth; ++i)
    if (menu[i].depth == menu[index].depth + 1) children.emplace_back(menu[i].text);
  return children;
}

std::size_t IndexOf(std::string_view text) {
  const auto menu = TrayMenu();
  for (std::size_t i = 0; i < menu.size(); ++i)
    if (menu[i].text == text) return i;
  return menu.size();
}

TEST(TrayMenuTree, RootIsHiddenAndPopsUpTenEntriesFromSeparatorToExit) {
  ASSERT_EQ(TrayMenu().size(), 47u);
  EXPECT_EQ(&TrayMenuRoot(), &TrayMenu().front());
  EXPECT_EQ(TrayMenuRoot().text, "鼠标菜单");
  EXPECT_FALSE(TrayMenuRoot().shown);
  EXPECT_EQ(ChildrenOf(0), (std::vector<std::string>{"-", "官方网站", "会员中心", "反馈建议", "舞曲定制",
                                                     "关于我们", "咨询帮助", "版本更新", "更换外观",
                                                     "退出系统"}));
  for (std::size_t i = 1; i < TrayMenu().size(); ++i) EXPECT_TRUE(TrayMenu()[i].shown) << i;
}

TEST(TrayMenuTree, SubmenusHoldTheirEntriesInStoredOrder) {
  EXPECT_EQ(ChildrenOf(IndexOf("咨询帮助")),
            (std::vector<std::string>{"咨询岚汐作者", "直接联系岚汐", "官方腾讯微博", "官方新浪微博"}));
  EXPECT_EQ(ChildrenOf(IndexOf("版本更新")), (std::vector<std::string>{"更新升级", "官方下载"}));
  const std::vector<std::string> appearance = ChildrenOf(IndexOf("更换外观"));
  const std::vector<std::string> expected = {
      "Vista", "compact", "office2007", "darkroyale", "dogmax", "xmp", "Xenes", "wish",
      "storm", "royale", "qqgame", "pixos", "ouframe", "longhorn", "insomnia", "homestead",
      "hlong", "gem", "enjoy", "elegance", "中国风色", "淡蓝风格", "时尚风格", "灰色风格",
      "黑色诱人", "影音风暴", "积木棕色", "炫绿色彩", "蓝色经典", "默认皮肤"};
  EXPECT_EQ(appearance, expected);
}

TEST(TrayMenuTree, SeparatorRootAndEnglishSkinNamesHaveNoCommand) {
  const auto menu = TrayMenu();
  EXPECT_EQ(menu[0].onSelected, nullptr);
  EXPECT_EQ(menu[1].onSelected, nullptr);
  const std::size_t first = IndexOf("Vista");
  for (std::size_t i = first; i < first + 20; ++i) EXPECT_EQ(menu[i].onSelected, nullptr) << menu[i].text;
}

TEST(TrayMenuTree, EveryTextHasItsGbkLength) {
  // Each Chinese text is four characters (8 bytes in GBK) but for the four six-character entries
  // of 咨询帮助; the English skin names and the separator are plain ASCII. A stray, doubled or
  // look-alike character changes the count or leaves the text without a GBK form at all.
  const std::set<std::string_view> sixCharacters = {"咨询岚汐作者", "直接联系岚汐", "官方腾讯微博",
                                                    "官方新浪微博"};
  for (const MenuItem& item : TrayMenu()) {
    SCOPED_TRACE(std::string(item.text));
    const auto gbk = ToGbk(item.text);
    ASSERT_TRUE(gbk.has_value());
    const bool ascii = std::all_of(item.text.begin(), item.text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::size_t expected = ascii ? item.text.size() : sixCharacters.count(item.text) ? 12 : 8;
    EXPECT_EQ(gbk->size(), expected);
  }
}

}  // namespace
}  // namespace lx
