#pragma once
// What every handler acts through: the desktop and the skin manager.
#include "platform/platform.h"
#include "skins/skin_applier.h"

namespace lx {

struct Shell {
  Platform& platform;
  SkinApplier& skins;
};

}  // namespace lx
