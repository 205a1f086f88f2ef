#include "engine/Game.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/Modules.h"
#include "engine/core/Log.h"
#include "engine/data/Types.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {

Game::Game(GameOptions options, const std::function<void(Types&)>& install) {
    Global<RandomSource>() = RandomSource(options.seed);
    Global<Log>().OpenFile(options.dataFolder / "velmora.log");
    Global<GameOptions>() = std::move(options);
    // Globals end in the reverse order of their first use, and the window must outlast all that draws in it.
    Screen::Size();

    Types& types = Global<Types>();
    for (const auto module : {InstallScene, InstallCamera, InstallRender, InstallUi, InstallAudio, InstallAnimation,
                              InstallEffects, InstallPhysics, InstallNavigation, InstallGesture})
        module(types);
    install(types);
    Global<FrameLoop>().On(Phase::Persist, Preferences::FlushWhenSettled);
}

Game::~Game() {
    MakeCurrent();
    Global<FrameLoop>().Run(Phase::Persist);
    Global<Stage>().Close();
    Global<FrameLoop>().Run(Phase::Persist);
    Preferences::Flush();
}

void Game::Tick(float seconds, bool draw) {
    MakeCurrent();
    Global<FrameLoop>().RunFrame(seconds, draw);
}

void Game::Play() {
    using Clock = std::chrono::steady_clock;
    const auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));

    bool shown = false;
    int arrivalsShown = 0;
    Screen::OpenContext();
    for (auto last = Clock::now() - kFrame, due = Clock::now(); !Device::IsQuitting();) {
        std::this_thread::sleep_until(due);
        Screen::PumpEvents();
        const auto now = Clock::now();
        due = std::max(due + kFrame, now);
        if (Screen::IsMinimised()) {
            // The sound module sees that the window is minimised and falls silent; everything else stands still.
            Global<FrameLoop>().Run(Phase::Sound);
        } else {
            // A scene arrives at the end of a frame, so the next one is the first to show it.
            const int arrivals = Global<Stage>().Arrivals();
            const std::string scene = Global<Stage>().LastArrival();
            Tick(std::chrono::duration<float>(now - last).count(), true);
            Screen::Present();
            const auto sinceMade = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - _made).count();
            if (!std::exchange(shown, true)) LogInfo("The first frame was shown {} ms after the game began", sinceMade);
            // How long a scene takes to come in shows here as the player sees it.
            if (arrivals != std::exchange(arrivalsShown, arrivals))
                LogInfo("{} was first shown {} ms after the game began", scene, sinceMade);
        }
        last = now;
    }
}

}  // namespace Velmora::Engine
