#pragma once

#include "engine/platform/GameOptions.h"

// Each command throws an `Error` that says what failed and where.
namespace Velmora::Dev {

void Check(const GameOptions& options);
/// Prints the id that each drawing in the file matches, or "-".
void MatchGestures(const Path& file);

}  // namespace Velmora::Dev
