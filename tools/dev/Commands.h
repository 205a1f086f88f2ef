#pragma once

#include "engine/platform/GameOptions.h"

// Each command throws an `Error` that says what failed and where.
namespace Velmora::Dev {

void Check(const GameOptions& options);

}  // namespace Velmora::Dev
