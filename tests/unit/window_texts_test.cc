// The windows' texts in GBK, where their byte counts are fixed.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "app/windows/about_window.h"
#include "app/windows/exit_confirm_window.h"
#include "app/windows/support_window.h"
#include "app/windows/update_window.h"
#include "tests/unit/gbk.h"

namespace lx {
namespace {

// Finds a control's text by its name. On a miss it records a non-fatal failure and returns an
// empty view, so the test keeps running and that row's byte count also fails.
std::string_view TextOf(const WindowForm& window, std::string_view control) {
  for (const ControlForm& c : window.controls)
    if (c.name == control) return c.text;
  ADD_FAILURE() << "no control " << control << " in " << window.name;
  return {};
}

// A text that cannot be converted is reported and counted as 0 bytes, so its row fails instead of
// the test crashing.
std::size_t GbkSize(std::string_view text) {
  const auto gbk = ToGbk(text);
  EXPECT_TRUE(gbk.has_value()) << text;
  return gbk ? gbk->size() : 0;
}

// The counts are of GBK bytes, not the size of the texts in source encoding.
TEST(WindowTexts, GbkByteCounts) {
  const struct {
    const char* what;
    std::string_view text;
    std::size_t bytes;
  } cases[] = {
      {"tray tip", kTrayTip, 14},
      {"about caption", AboutWindow().caption, 32},
      {"support caption", SupportWindow().caption, 36},
      {"update caption", UpdateWindow().caption, 26},
      {"exit caption", ExitConfirmWindow().caption, 33},
      {"exit label", TextOf(ExitConfirmWindow(), "标签1"), 37},
      {"current version label", TextOf(UpdateWindow(), "标签1"), 91},
      {"latest version label", TextOf(UpdateWindow(), "标签2"), 10},
      {"update link", TextOf(UpdateWindow(), "超级链接框1"), 8},
  };
  for (const auto& c : cases) EXPECT_EQ(GbkSize(c.text), c.bytes) << c.what;
}

TEST(WindowTexts, MainCaptionKeepsItsRunsOfSpaces) {
  const std::string& caption = MainWindowCaption();
  const std::string head = "岚汐音乐客户端 LX Beta1.1";
  // The head is measured in GBK (25 bytes), but the caption is split at head.size(), its length in
  // the source encoding that the caption itself uses.
  ASSERT_EQ(GbkSize(head), 25u);
  ASSERT_EQ(caption.rfind(head, 0), 0u);
  const std::string rest = caption.substr(head.size());
  const std::string company = "岚汐示例网络工作室";
  // The spaces are counted exactly: 12 after the head and 13 after the name, so trimming or
  // collapsing them fails here.
  EXPECT_EQ(rest, std::string(12, ' ') + company + std::string(13, ' ') + "www.lanxi.example");
}

TEST(WindowTexts, CurrentVersionLabelEndsWithCrLfAndSixtyNineSpaces) {
  const std::string_view text = TextOf(UpdateWindow(), "标签1");
  // The tail is CR, LF and 69 spaces, 71 bytes in all; the ASSERT keeps the substr arithmetic
  // below from underflowing.
  const std::string tail = "\r\n" + std::string(69, ' ');
  ASSERT_GE(text.size(), tail.size());
  // Whatever precedes the tail must be exactly the version text, with nothing between it and the
  // CRLF.
  EXPECT_EQ(text.substr(0, text.size() - tail.size()), "当前版本：LX_Beta1.1");
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace lx
