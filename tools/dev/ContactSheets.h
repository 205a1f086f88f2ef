#pragma once

#include "engine/platform/GameOptions.h"

namespace Velmora::Dev {

/// Writes sheets of every model, sprite and animation clip below a folder.
void WriteContactSheets(const GameOptions& options, const Path& folder);

}  // namespace Velmora::Dev
