#pragma once
#include "skins/skin_number.h"

namespace lx {

// What the shell's handlers need of the skin manager.
class SkinApplier {
 public:
  virtual ~SkinApplier() = default;
  virtual void ApplySkin(SkinNumber number) = 0;
};

}  // namespace lx
