#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Globals.h"
#include "engine/platform/GameOptions.h"

namespace Velmora::Engine {

class Types;

/// One run of a game, with no scene loaded yet. `Global` and `PerGame` values are those of the game that was last made,
/// ticked or made current.
class Game {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// `install` adds the game's own types, work and checks to the engine's.
    Game(GameOptions options, const std::function<void(Types&)>& install);
    /// Tells the components, writes what is still to be saved, and destroys the scenes.
    ~Game();

    void MakeCurrent() { _globals.MakeCurrent(); }
    void Tick(float seconds = kFrameSeconds, bool draw = false);
    /// Opens the window and runs in real time until the game quits. Throws an `Error` if there can be no window.
    void Play();

private:
    std::chrono::steady_clock::time_point _made = std::chrono::steady_clock::now();
    Globals _globals;
};

}  // namespace Velmora::Engine
