#pragma once

#include "bake/Baker.h"

namespace Velmora::Bake {

/// Copies the system's fonts that the theme names to fonts/, so that the game finds them beside itself.
std::vector<Job> PlanFonts(const Folders& folders);

}  // namespace Velmora::Bake
