/*
 * Hands out the program's embedded files as EmbeddedBytes, one accessor per file, with the 33
 * skins reached through one numbered accessor. Each name declared at the top is used once below
 * through LX_EMBEDDED, so a file added to the build needs its declaration here, an accessor and
 * its header entry. The skin table is built on the first Skin call and kept for the program's
 * life; skins/skin_table.cc copies it entry by entry into its own table.
 */
#include "resources/carried_data.h"

#include <array>

// The names declared here and the LX_EMBEDDED uses below must agree one for one: there are 51 of
// them, made up of 17 single files, the 33 skins and the engine library.
LX_DECLARE_EMBEDDED(menu_click_cue);
LX_DECLARE_EMBEDDED(skin_change_cue);
LX_DECLARE_EMBEDDED(exit_prompt_cue);
LX_DECLARE_EMBEDDED(exit_confirm_cue);
LX_DECLARE_EMBEDDED(main_window_sound);
LX_DECLARE_EMBEDDED(tray_icon);
LX_DECLARE_EMBEDDED(application_icon);
LX_DECLARE_EMBEDDED(about_banner);
LX_DECLARE_EMBEDDED(about_backdrop);
LX_DECLARE_EMBEDDED(support_banner_first);
LX_DECLARE_EMBEDDED(support_banner_second);
LX_DECLARE_EMBEDDED(exit_ground);
LX_DECLARE_EMBEDDED(exit_question);
LX_DECLARE_EMBEDDED(confirm_image_1);
LX_DECLARE_EMBEDDED(confirm_image_2);
LX_DECLARE_EMBEDDED(cancel_image_1);
LX_DECLARE_EMBEDDED(cancel_image_2);
LX_DECLARE_EMBEDDED(skin_01);
LX_DECLARE_EMBEDDED(skin_02);
LX_DECLARE_EMBEDDED(skin_03);
LX_DECLARE_EMBEDDED(skin_04);
LX_DECLARE_EMBEDDED(skin_05);
LX_DECLARE_EMBEDDED(skin_06);
LX_DECLARE_EMBEDDED(skin_07);
LX_DECLARE_EMBEDDED(skin_08);
LX_DECLARE_EMBEDDED(skin_09);
LX_DECLARE_EMBEDDED(skin_10);
LX_DECLARE_EMBEDDED(skin_11);
LX_DECLARE_EMBEDDED(skin_12);
LX_DECLARE_EMBEDDED(skin_13);
LX_DECLARE_EMBEDDED(skin_14);
LX_DECLARE_EMBEDDED(skin_15);
LX_DECLARE_EMBEDDED(skin_16);
LX_DECLARE_EMBEDDED(skin_17);
LX_DECLARE_EMBEDDED(skin_18);
LX_DECLARE_EMBEDDED(skin_19);
LX_DECLARE_EMBEDDED(skin_20);
LX_DECLARE_EMBEDDED(skin_21);
LX_DECLARE_EMBEDDED(skin_22);
LX_DECLARE_EMBEDDED(skin_23);
LX_DECLARE_EMBEDDED(skin_24);
LX_DECLARE_EMBEDDED(skin_25);
LX_DECLARE_EMBEDDED(skin_26);
LX_DECLARE_EMBEDDED(skin_27);
LX_DECLARE_EMBEDDED(skin_28);
LX_DECLARE_EMBEDDED(skin_29);
LX_DECLARE_EMBEDDED(skin_30);
LX_DECLARE_EMBEDDED(skin_31);
LX_DECLARE_EMBEDDED(skin_32);
LX_DECLARE_EMBEDDED(skin_33);
LX_DECLARE_EMBEDDED(skin_engine_library);

namespace lx::carried {

EmbeddedBytes MenuClickCue() { return LX_EMBEDDED(menu_click_cue); }
EmbeddedBytes SkinChangeCue() { return LX_EMBEDDED(skin_change_cue); }
EmbeddedBytes ExitPromptCue() { return LX_EMBEDDED(exit_prompt_cue); }
EmbeddedBytes ExitConfirmCue() { return LX_EMBEDDED(exit_confirm_cue); }
EmbeddedBytes MainWindowSound() { return LX_EMBEDDED(main_window_sound); }
EmbeddedBytes TrayIcon() { return LX_EMBEDDED(tray_icon); }
EmbeddedBytes ApplicationIcon() { return LX_EMBEDDED(application_icon); }
EmbeddedBytes AboutBanner() { return LX_EMBEDDED(about_banner); }
EmbeddedBytes AboutBackdrop() { return LX_EMBEDDED(about_backdrop); }
EmbeddedBytes SupportBannerFirst() { return LX_EMBEDDED(support_banner_first); }
EmbeddedBytes SupportBannerSecond() { return LX_EMBEDDED(support_banner_second); }
EmbeddedBytes ExitGround() { return LX_EMBEDDED(exit_ground); }
EmbeddedBytes ExitQuestion() { return LX_EMBEDDED(exit_question); }
EmbeddedBytes ConfirmImage1() { return LX_EMBEDDED(confirm_image_1); }
EmbeddedBytes ConfirmImage2() { return LX_EMBEDDED(confirm_image_2); }
EmbeddedBytes CancelImage1() { return LX_EMBEDDED(cancel_image_1); }
EmbeddedBytes CancelImage2() { return LX_EMBEDDED(cancel_image_2); }

EmbeddedBytes Skin(int n) {
  // Entry n - 1 holds skin n, so the order of the initializers is the skin numbering. As a
  // function-local static, the table is filled once, on the first call, and later calls only index
  // it.
  static const std::array<EmbeddedBytes, 33> skins = {
      LX_EMBEDDED(skin_01),
      LX_EMBEDDED(skin_02),
      LX_EMBEDDED(skin_03),
      LX_EMBEDDED(skin_04),
      LX_EMBEDDED(skin_05),
      LX_EMBEDDED(skin_06),
      LX_EMBEDDED(skin_07),
      LX_EMBEDDED(skin_08),
      LX_EMBEDDED(skin_09),
      LX_EMBEDDED(skin_10),
      LX_EMBEDDED(skin_11),
      LX_EMBEDDED(skin_12),
      LX_EMBEDDED(skin_13),
      LX_EMBEDDED(skin_14),
      LX_EMBEDDED(skin_15),
      LX_EMBEDDED(skin_16),
      LX_EMBEDDED(skin_17),
      LX_EMBEDDED(skin_18),
      LX_EMBEDDED(skin_19),
      LX_EMBEDDED(skin_20),
      LX_EMBEDDED(skin_21),
      LX_EMBEDDED(skin_22),
      LX_EMBEDDED(skin_23),
      LX_EMBEDDED(skin_24),
      LX_EMBEDDED(skin_25),
      LX_EMBEDDED(skin_26),
      LX_EMBEDDED(skin_27),
      LX_EMBEDDED(skin_28),
      LX_EMBEDDED(skin_29),
      LX_EMBEDDED(skin_30),
      LX_EMBEDDED(skin_31),
      LX_EMBEDDED(skin_32),
      LX_EMBEDDED(skin_33),
  };
  // The check comes before the index: n = 1 reads entry 0 and n = 33 reads entry 32, while 0, a
  // negative number or 34 returns value-initialized, empty bytes instead of reading past the
  // array. The bound 33 matches kSkinCount in skins/skin_table.h.
  if (n < 1 || n > 33) return {};
  return skins[static_cast<std::size_t>(n - 1)];
}

// Reached through SkinEngineLibraryFile in skins/skin_table.cc, which hands these bytes on
// unchanged.
EmbeddedBytes SkinEngineLibrary() { return LX_EMBEDDED(skin_engine_library); }

}  // namespace lx::carried
