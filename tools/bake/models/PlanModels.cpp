#include "bake/models/PlanModels.h"

namespace Velmora::Bake {

std::vector<Job> PlanModels(const Folders&) {
    return {};
}

}  // namespace Velmora::Bake
