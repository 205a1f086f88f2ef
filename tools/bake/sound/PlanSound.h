/*
 * Offers the bake its list of sound jobs, to run later.
 */
#pragma once

#include "bake/Baker.h"

namespace Velmora::Bake {

std::vector<Job> PlanSound(const Folders& folders);

}  // namespace Velmora::Bake
