#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/platform/GameOptions.h"
#include "engine/render/Bitmap.h"

namespace Velmora::Engine {
class MotionClip;
}

namespace Velmora::Dev {

/// A contact sheet of clips that move a skeleton: for each clip, a strip of frames from each view.
struct ClipSheet {
    /// Needs a running game.
    Bitmap Draw(std::span<const MotionClip* const> clips) const;

    std::vector<std::string> prefixes;
    int frames = 9;
    std::vector<float> yaws = {90, 35};
    /// Clips for another skeleton than this model's are left out.
    std::string model = "characters/Person/Vessa";
    std::string rightHand = "characters/Sword", leftHand = "none";
};

void DrawClips(const GameOptions& options, const ClipSheet& sheet, const Path& output);
/// Every clip of the humanoid skeleton, on numbered pages.
void DrawAllClips(const GameOptions& options, const Path& folder);

}  // namespace Velmora::Dev
