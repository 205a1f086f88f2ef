#pragma once

#include "engine/render/Bitmap.h"

// Labelled pictures side by side, for a developer to look through.
namespace Velmora::Bake {

inline constexpr int kSheetWidth = 1800, kLabelHeight = 14;

Bitmap BlankSheet(int width, int height);
void DrawLabel(Bitmap& sheet, std::string text, int left, int top);
void DrawOver(Bitmap& sheet, const Bitmap& picture, int left, int top);

}  // namespace Velmora::Bake
