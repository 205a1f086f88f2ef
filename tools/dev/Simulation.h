#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/Game.h"

namespace Velmora::Dev {

/// The real game with no window, on a simulated clock. An error in its log is thrown from the frame that logged it.
class Simulation {
public:
    /// Starts the game in its first scene. Without a data folder it gets a temporary one.
    /// `saves` names files of tests/saves/, separated by commas, to copy into the slots.
    explicit Simulation(GameOptions options, const std::string& saves = "");

    void Frame(bool draw = false);
    void Frames(int count);
    void Wait(float seconds);
    /// Runs frames until the condition holds. False if it still does not after that much game time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Runs until no scene is on its way in.
    void Settle();

    /// From now on, every simulation copies each new version of a slot's file into this folder, numbered in order.
    static void KeepSavesIn(const Path& folder);

private:
    void KeepNewSaves();

    TemporaryFolder _temporary;
    Path _slots;
    std::optional<Game> _game;
    std::map<Path, std::filesystem::file_time_type> _savesSeen;
};

/// The checkout that this program was built from.
Path ProjectFolder();

}  // namespace Velmora::Dev
