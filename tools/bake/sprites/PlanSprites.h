#pragma once

#include "bake/Baker.h"

namespace Velmora::Bake {

/// Rasterises each drawing of content/art/ into baked/pictures/.
std::vector<Job> PlanPictures(const Folders& folders);

/// Packs those pictures and the models' icons into the pages and the index of baked/sprites/.
std::vector<Job> PlanSprites(const Folders& folders);

}  // namespace Velmora::Bake
