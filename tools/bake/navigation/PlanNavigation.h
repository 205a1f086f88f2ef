#pragma once

#include "bake/Baker.h"

namespace Velmora::Bake {

/// content/navigation/<name>.json to baked/navigation/<name>.nav. The obstacles come from baked models, so that routes
/// go round the very coasts that are drawn.
std::vector<Job> PlanNavigation(const Folders& folders);

}  // namespace Velmora::Bake
