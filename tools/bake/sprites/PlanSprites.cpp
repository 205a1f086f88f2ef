#include "bake/sprites/PlanSprites.h"

namespace Velmora::Bake {

std::vector<Job> PlanSprites(const Folders&) {
    return {};
}

}  // namespace Velmora::Bake
