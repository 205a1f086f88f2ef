#include "dev/Simulation.h"

#include "app/GameTypes.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"

namespace Velmora::Dev {

Path ProjectFolder() {
    return std::filesystem::canonical(ProgramFolder() / "content").parent_path();
}

Simulation::Simulation(GameOptions options, const std::string& saves) {
    if (options.dataFolder.empty()) options.dataFolder = _temporary.Location();
    for (int slot = 1; const std::string_view save : Split(saves, ','))
        WriteFile(options.dataFolder / fmt::format("PlayerSlots/Slot_{}.json", slot++),
                  ReadFile(ProjectFolder() / "tests/saves" / save));
    _game.emplace(options, InstallGame);
    Global<Log>().printsErrors = false;
    Global<Stage>().Load(0);
    Frame();
}

void Simulation::Frame(bool draw) {
    _game->Tick(Game::kFrameSeconds, draw);
    const std::vector<std::string> errors = Global<Log>().TakeErrors();
    if (!errors.empty()) throw Error("the game logged: {}", fmt::join(errors, "\n"));
}

void Simulation::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Simulation::Wait(float seconds) {
    Frames(RoundHalfEven(seconds / Game::kFrameSeconds));
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundHalfEven(seconds / Game::kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Simulation::Settle() {
    // A scene asks for the next one as it starts, which is a frame after it has loaded.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    if (!WaitUntil([&] { return (quiet = Global<Stage>().IsBusy() ? 0 : quiet + 1) > kQuietFrames; }))
        throw Error("the scenes never stop loading");
}

}  // namespace Velmora::Dev
