/*
 * Declares the planning of bake jobs, one for each model.
 */
#pragma once

#include "bake/Baker.h"

namespace Velmora::Bake {

std::vector<Job> PlanModels(const Folders& folders);

}  // namespace Velmora::Bake
