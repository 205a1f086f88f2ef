#pragma once

#include "engine/core/Files.h"

namespace Velmora::Engine {

/// From now on a crash writes the version, the signal and a backtrace to this file, replacing the last report,
/// and to standard error.
void StartCrashReporter(const Path& reportFile);

}  // namespace Velmora::Engine
