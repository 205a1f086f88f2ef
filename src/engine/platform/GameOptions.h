#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Files.h"

namespace Velmora::Engine {

/// A local date and time.
struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 12, minute = 0, second = 0;
};

/// The folder of the running program.
Path ProgramFolder();

/// Everything that a game takes from outside. The same options and input give the same game.
/// The running game's are `Global<GameOptions>()`.
struct GameOptions {
    /// Holds content/ and baked/.
    Path programFolder = ProgramFolder();
    /// A folder whose files stand in for, or add to, those of content/. Tests keep their fixtures in one.
    Path contentOverlay;
    /// Where saves, preferences and the log are kept.
    Path dataFolder;
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    /// A fixed date, in place of the clock's.
    std::optional<DateTime> date;
    /// False for a game with no window and no sound device, which draws only when asked to.
    bool interactive = false;
    /// If set, the mix is recorded to this WAV file, on the game's clock.
    Path audioFile;
};

}  // namespace Velmora::Engine
