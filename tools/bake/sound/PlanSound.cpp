#include "bake/sound/PlanSound.h"

namespace Velmora::Bake {

std::vector<Job> PlanSound(const Folders&) {
    return {};
}

}  // namespace Velmora::Bake
