#pragma once

#include "bake/Baker.h"

namespace Velmora::Bake {

std::vector<Job> PlanSprites(const Folders& folders);

}  // namespace Velmora::Bake
