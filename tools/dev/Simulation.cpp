/*
 * Runs the game in ticks of a fixed length, so a wait is a number of frames and not a stretch of
 * real time. Construction fills the slots, creates the game and loads scene 0. Waiting in its
 * various forms comes down to Frame, which copies new slot files if asked to and throws what the
 * game logged as errors.
 */
#include "dev/Simulation.h"

#include "app/GameTypes.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"
#include "foundation/save/SlotFile.h"

namespace Velmora::Dev {
namespace {

// Shared by all simulations of the process, so the numbers run on from one game to the next.
Path savesKept;
int savesKeptCount = 0;

}  // namespace

Path ProjectFolder() {
    // If content is a link, it is followed, so the parent is that of the real folder.
    return std::filesystem::canonical(ProgramFolder() / "content").parent_path();
}

Simulation::Simulation(GameOptions options, const std::string& saves) {
    if (options.dataFolder.empty()) options.dataFolder = _temporary.Location();
    _slots = options.dataFolder / "PlayerSlots";
    // The order decides the slot: a.json,b.json fills Slot_1.json and Slot_2.json. The files have
    // to be on disk before the game is created below.
    for (int slot = 1; const std::string_view save : Split(saves, ','))
        WriteFileSafely(options.dataFolder / fmt::format("PlayerSlots/Slot_{}.json", slot++),
                        ReadFile(ProjectFolder() / "tests/saves" / save));
    _game.emplace(options, InstallGame);
    Global<Log>().printsErrors = false;
    Global<Stage>().Load(0);
    Frame();
}

void Simulation::Frame(bool draw) {
    _game->Tick(Game::kFrameSeconds, draw);
    // Copied before errors are thrown, so that a save written in a failing frame is kept too.
    if (!savesKept.empty()) KeepNewSaves();
    const std::vector<std::string> errors = Global<Log>().TakeErrors();
    if (!errors.empty()) throw Error("the game logged: {}", fmt::join(errors, "\n"));
}

void Simulation::KeepSavesIn(const Path& folder) {
    savesKept = folder;
    std::filesystem::create_directories(folder);
}

void Simulation::KeepNewSaves() {
    for (int slot = 0; slot < SlotFile::kSlotCount; ++slot) {
        const Path file = _slots / SlotFile::Name(slot);
        std::error_code missing;
        const auto written = std::filesystem::last_write_time(file, missing);
        // The exchange stores the new time and yields the old one; equal times mean that this
        // version was copied already.
        if (missing || std::exchange(_savesSeen[file], written) == written) continue;
        WriteFile(savesKept / fmt::format("{:05}.{}", ++savesKeptCount, SlotFile::Name(slot)), ReadFile(file));
    }
}

void Simulation::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Simulation::Wait(float seconds) {
    Frames(RoundHalfEven(seconds / Game::kFrameSeconds));
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last, so a wait of 0
    // seconds still checks once.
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
    // Asks for four idle checks in a row, and a single busy one starts the count again.
    if (!WaitUntil([&] { return (quiet = Global<Stage>().IsBusy() ? 0 : quiet + 1) > kQuietFrames; }))
        throw Error("the scenes never stop loading");
}

}  // namespace Velmora::Dev
