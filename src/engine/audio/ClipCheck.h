#pragma once

#include "engine/core/Files.h"

namespace Velmora::Engine {

/// Logs an error for each sound in and below the folder that is silent or clips.
void CheckClips(const Path& folder);

}  // namespace Velmora::Engine
