#pragma once
// The ten commands of "更换外观" that change the program's skin while it runs.
#include "app/shell.h"

namespace lx {

void OnMenuSkinChineseStyle(Shell& shell);   // 中国风色, skin 13
void OnMenuSkinLightBlue(Shell& shell);      // 淡蓝风格, skin 11
void OnMenuSkinFashion(Shell& shell);        // 时尚风格, skin 12
void OnMenuSkinGrey(Shell& shell);           // 灰色风格, skin 10
void OnMenuSkinAlluringBlack(Shell& shell);  // 黑色诱人, skin 9
void OnMenuSkinMediaStorm(Shell& shell);     // 影音风暴, skin 8
void OnMenuSkinBlockBrown(Shell& shell);     // 积木棕色, skin 6
void OnMenuSkinBrightGreen(Shell& shell);    // 炫绿色彩, skin 7
void OnMenuSkinClassicBlue(Shell& shell);    // 蓝色经典, skin 1
void OnMenuSkinDefault(Shell& shell);        // 默认皮肤, skin 5

}  // namespace lx
