// SkinH_AttachRes through the built library, loaded by full path as the program loads it, in a
// process with no display: good skins are checked whole and then reported as unstylable, bad
// ones are refused with the reason.
#include <gtest/gtest.h>

#include "engine/attach_result.h"
#include "tests/engine/engine_library.h"
#include "tests/engine/she_test_files.h"

namespace lx::engine {
namespace {

class AttachResWithoutDisplay : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine_.loaded()) << engine_.error(); }
  test::EngineLibrary engine_;
};

TEST_F(AttachResWithoutDisplay, ChecksEveryCarriedSkinAndReportsThatThereIsNoDisplay) {
  for (const auto& row : test::kCarriedSkinRows) {
    EXPECT_EQ(engine_.Attach(test::ReadCarriedSkin(row.number)), kAttachNoDisplay)
        << "skin " << row.number;
  }
}

TEST_F(AttachResWithoutDisplay, RemovingTheSkinSucceeds) {
  EXPECT_EQ(engine_.AttachRaw(nullptr, 0), kAttachOk);
}

TEST_F(AttachResWithoutDisplay, RefusesBadCallsWithTheirReason) {
  for (const test::RefusedCall& call : test::RefusedCalls()) {
    EXPECT_EQ(test::Call(engine_, call), call.expected) << call.what;
  }
}

}  // namespace
}  // namespace lx::engine
